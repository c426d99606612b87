#include "uitest.h"
class TestFlow : public UiTest { Q_OBJECT };
LAB14_UI_TEST_MAIN(TestFlow)
#include "tst_flow.moc"

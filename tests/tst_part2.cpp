#include "uitest.h"
class TestPartII : public UiTest { Q_OBJECT };
LAB14_UI_TEST_MAIN(TestPartII)
#include "tst_part2.moc"

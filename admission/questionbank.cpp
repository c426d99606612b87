#include "questionbank.h"

namespace admission {

namespace {

// clang-format off
constexpr Question Questions[] = {
    {"aim", Topic::Aim,
     QT_TRANSLATE_NOOP("Admission", "Что исследуется в этой работе?"),
     {QT_TRANSLATE_NOOP("Admission", "Экранирующие свойства оболочек и экранов кабелей связи"),
      QT_TRANSLATE_NOOP("Admission", "Затухание сигнала в жилах кабеля"),
      QT_TRANSLATE_NOOP("Admission", "Сопротивление изоляции жил"),
      nullptr, nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Работа изучает, насколько металлическая оболочка или экран кабеля ослабляет "
                                    "внешнее поле, наводящее помехи в его цепях."),
     "about"},
    {"reading-factor", Topic::Reading,
     QT_TRANSLATE_NOOP("Admission", "S = 0,4 при 500 Гц: во сколько раз оболочка ослабила поле?"),
     {nullptr, nullptr, nullptr, nullptr, nullptr},
     2.5, 0.05, "",
     QT_TRANSLATE_NOOP("Admission", "КЗД — отношение ЭДС в цепи с оболочкой к ЭДС без неё: поле ослаблено "
                                    "в 1 / S = 1 / 0,4 = 2,5 раза."),
     "screening-factor"},
};
// clang-format on

} // namespace

std::span<const Question> QuestionBank()
{
    return Questions;
}

} // namespace admission

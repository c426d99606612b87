/*
 * Holds the built-in questions as one constant table, grouped by topic, and hands it out as a
 * read-only span. The draw picks entries by index and the attempt checks answers against them, so
 * the table itself has no logic but keeps the rules that both rely on. QT_TRANSLATE_NOOP only
 * marks a text for the translation tools and leaves the literal as it is; the translation is
 * looked up when the text is shown, in the same context "Admission". A text changed here therefore
 * no longer matches its translation until that is updated too.
 */
#include "questionbank.h"

namespace admission {

namespace {

// Each question: its id, its topic, its text; its choices, the right one
// first (a numeric question has none); a numeric question's value, tolerance
// and unit; why the right answer is right; the help's section that explains
// it. A numeric question's tolerance takes the answer as the program shows
// it and the answer rounded as one would write it, and refuses the answers
// of the usual mistakes (10 lg for 20 lg, the coefficient of the other
// metal, interpolating above 500 Hz). Decimal commas in the Russian texts;
// the English translation has decimal points.
// clang-format off
constexpr Question Questions[] = {
    // The aim of the work.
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
    {"aim-part1", Topic::Aim,
     QT_TRANSLATE_NOOP("Admission", "Что определяют в первой части работы?"),
     {QT_TRANSLATE_NOOP("Admission", "КЗД оболочки выбранного кабеля на пяти частотах от 50 до 1000 Гц"),
      QT_TRANSLATE_NOOP("Admission", "Напряжение на оболочке кабеля при пяти напряжениях генератора"),
      QT_TRANSLATE_NOOP("Admission", "Сопротивление оболочки кабеля постоянному току"),
      QT_TRANSLATE_NOOP("Admission", "Частоту, выше которой оболочка перестаёт экранировать"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "В первой части вводят пять частот от 50 до 1000 Гц, выбирают марку кабеля и "
                                    "получают КЗД его оболочки на каждой из них."),
     "about"},
    {"aim-part2", Topic::Aim,
     QT_TRANSLATE_NOOP("Admission", "Что определяют во второй части работы?"),
     {QT_TRANSLATE_NOOP("Admission", "Напряжение на оболочке подверженного кабеля при пяти напряжениях генератора"),
      QT_TRANSLATE_NOOP("Admission", "КЗД оболочки влияющего кабеля на пяти частотах"),
      QT_TRANSLATE_NOOP("Admission", "Ток в жиле влияющего кабеля при пяти напряжениях генератора"),
      QT_TRANSLATE_NOOP("Admission", "Напряжение генератора, при котором насыщается стальная оболочка"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Во второй части вводят пять напряжений генератора от 5 до 25 В, выбирают "
                                    "подверженный и влияющий кабели и получают напряжение на оболочке U об при "
                                    "каждом U вых."),
     "about"},
    {"aim-source", Topic::Aim,
     QT_TRANSLATE_NOOP("Admission", "Откуда берутся значения, которые показывает программа?"),
     {QT_TRANSLATE_NOOP("Admission", "Из встроенных таблиц стенда для девяти марок кабеля"),
      QT_TRANSLATE_NOOP("Admission", "Из расчёта по формулам по толщине стенки и проницаемости оболочки"),
      QT_TRANSLATE_NOOP("Admission", "Из измерений через звуковую карту компьютера"),
      QT_TRANSLATE_NOOP("Admission", "Из файла с данными, который даёт преподаватель"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Программа заменяет стенд: КЗД она берёт из таблицы значений на восьми частотах, "
                                    "а U об — из коэффициента металла оболочки; по формулам эти значения не "
                                    "рассчитаны."),
     "about"},
    {"aim-influence", Topic::Aim,
     QT_TRANSLATE_NOOP("Admission", "Какое влияние измеряет стенд первой части?"),
     {QT_TRANSLATE_NOOP("Admission", "Магнитное, на частотах от 50 до 1000 Гц"),
      QT_TRANSLATE_NOOP("Admission", "Электрическое, на частотах от 50 до 1000 Гц"),
      QT_TRANSLATE_NOOP("Admission", "Радиопомехи на частотах в сотни мегагерц"),
      QT_TRANSLATE_NOOP("Admission", "Влияние постоянного тока, текущего в земле"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Генератор питает провод вдоль образца с возвратом через землю, и его переменное "
                                    "магнитное поле наводит ЭДС в цепи образца, на частотах от 50 до 1000 Гц."),
     "theory"},
    {"aim-conclusion", Topic::Aim,
     QT_TRANSLATE_NOOP("Admission", "Какой вывод подтверждают измерения первой части?"),
     {QT_TRANSLATE_NOOP("Admission", "Наименьшие КЗД — у кабелей с алюминиевой оболочкой и бронёй, МКТАБ-4 и "
                                     "МКСАБп-4Х4"),
      QT_TRANSLATE_NOOP("Admission", "Наименьшие КЗД — у кабелей со стальной оболочкой, МКССтШп-4Х4 и МКССтШп-7Х4"),
      QT_TRANSLATE_NOOP("Admission", "От 50 до 200 Гц КЗД каждого кабеля растёт"),
      QT_TRANSLATE_NOOP("Admission", "КЗД не зависит от марки кабеля, только от частоты"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "У МКТАБ-4 и МКСАБп-4Х4 КЗД от 0,06 до 0,22: алюминий хорошо проводит, а броня "
                                    "увеличивает индуктивность контура «оболочка — земля»."),
     "report"},

    // The screening factor and its decibels.
    {"factor-definition", Topic::Factor,
     QT_TRANSLATE_NOOP("Admission", "Что называют коэффициентом защитного действия (КЗД) оболочки?"),
     {QT_TRANSLATE_NOOP("Admission", "Отношение ЭДС в цепи кабеля при заземлённой оболочке к ЭДС в той же цепи без "
                                     "экранирующего действия оболочки: S = Eэ / E0"),
      QT_TRANSLATE_NOOP("Admission", "Отношение ЭДС в цепи кабеля без экранирующего действия оболочки к ЭДС при "
                                     "заземлённой оболочке: S = E0 / Eэ"),
      QT_TRANSLATE_NOOP("Admission", "Отношение напряжения на оболочке к напряжению генератора: S = U об / U вых"),
      QT_TRANSLATE_NOOP("Admission", "Отношение тока в оболочке к току влияющей цепи"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "КЗД — доля наведённой ЭДС, которая остаётся в цепи при экране: S = Eэ / E0 при "
                                    "одном и том же влиянии."),
     "screening-factor"},
    {"factor-better", Topic::Factor,
     QT_TRANSLATE_NOOP("Admission", "На одной и той же частоте КЗД оболочки А S = 0,2, а оболочки Б S = 0,8. Какая "
                                    "экранирует лучше?"),
     {QT_TRANSLATE_NOOP("Admission", "Оболочка А: в цепь проходит лишь пятая часть ЭДС"),
      QT_TRANSLATE_NOOP("Admission", "Оболочка Б: у неё КЗД больше"),
      QT_TRANSLATE_NOOP("Admission", "Одинаково: КЗД не говорит о качестве экрана"),
      QT_TRANSLATE_NOOP("Admission", "По КЗД не сказать: нужно знать ещё длину кабелей"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Чем меньше КЗД, тем меньшая часть влияния проходит в цепь: при S = 0,2 остаётся "
                                    "пятая часть ЭДС, при S = 0,8 — четыре пятых."),
     "screening-factor"},
    {"factor-db-formula", Topic::Factor,
     QT_TRANSLATE_NOOP("Admission", "Как выражают экранирующее действие оболочки в децибелах (затухание "
                                    "экранирования aэ)?"),
     {QT_TRANSLATE_NOOP("Admission", "aэ = 20 lg (1 / S)"),
      QT_TRANSLATE_NOOP("Admission", "aэ = 10 lg (1 / S)"),
      QT_TRANSLATE_NOOP("Admission", "aэ = 20 lg S"),
      QT_TRANSLATE_NOOP("Admission", "aэ = 1 / S"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "КЗД — отношение ЭДС, то есть напряжений, поэтому в децибелах берут 20 lg: "
                                    "S = 1 — 0 дБ, S = 0,1 — 20 дБ."),
     "screening-factor"},
    {"factor-db", Topic::Factor,
     QT_TRANSLATE_NOOP("Admission", "КЗД оболочки S = 0,1. Каково затухание экранирования aэ в децибелах?"),
     {},
     20, 0.05, QT_TRANSLATE_NOOP("Admission", "дБ"),
     QT_TRANSLATE_NOOP("Admission", "aэ = 20 lg (1 / S) = 20 lg 10 = 20 дБ."),
     "screening-factor"},
    {"factor-from-db", Topic::Factor,
     QT_TRANSLATE_NOOP("Admission", "Затухание экранирования оболочки — 40 дБ. Каков её КЗД S?"),
     {},
     0.01, 0.0005, "",
     QT_TRANSLATE_NOOP("Admission", "S = 10 в степени (−aэ / 20) = 10 в степени −2 = 0,01: ЭДС в цепи ослаблена "
                                    "в 100 раз."),
     "screening-factor"},
    {"factor-frequency", Topic::Factor,
     QT_TRANSLATE_NOOP("Admission", "Как по теории меняется КЗД оболочки с ростом частоты?"),
     {QT_TRANSLATE_NOOP("Admission", "Уменьшается: растёт индуктивное сопротивление ωL контура «оболочка — земля», а "
                                     "на более высоких частотах добавляется поверхностный эффект"),
      QT_TRANSLATE_NOOP("Admission", "Растёт: сопротивление оболочки с частотой растёт быстрее индуктивного"),
      QT_TRANSLATE_NOOP("Admission", "Не меняется: КЗД зависит только от металла оболочки"),
      QT_TRANSLATE_NOOP("Admission", "Растёт до 200 Гц, а выше уменьшается"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "|S| = Rоб / √(Rоб² + (ωLоб)²): с частотой растёт ωLоб, и S убывает. На стенде "
                                    "так у всех кабелей от 50 до 200 Гц; рост КЗД выше — особенность данных стенда."),
     "frequency-material"},
    {"factor-earthing", Topic::Factor,
     QT_TRANSLATE_NOOP("Admission", "Почему от магнитного влияния низкой частоты оболочка экранирует, только когда "
                                    "она заземлена на обоих концах?"),
     {QT_TRANSLATE_NOOP("Admission", "Только тогда по контуру «оболочка — земля» течёт ток, поле которого ослабляет "
                                     "влияющее"),
      QT_TRANSLATE_NOOP("Admission", "Заземление снимает с оболочки электрический заряд, а для этого нужны оба конца"),
      QT_TRANSLATE_NOOP("Admission", "Заземление увеличивает сопротивление изоляции жил"),
      QT_TRANSLATE_NOOP("Admission", "Через заземления ток влияющей цепи уходит в землю, не доходя до кабеля"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Ток в оболочке течёт лишь по контуру, замкнутому через землю; от электрического "
                                    "влияния оболочку достаточно заземлить в одной точке."),
     "theory"},

    // The sheath materials and the markings of the nine cables.
    {"cables-mksabp", Topic::Cables,
     QT_TRANSLATE_NOOP("Admission", "Как расшифровывается марка МКСАБп-4Х4?"),
     {QT_TRANSLATE_NOOP("Admission", "Магистральный симметричный кабель, четыре четвёрки, алюминиевая оболочка, броня "
                                     "из стальных лент поверх подушки с полиэтиленовым шлангом"),
      QT_TRANSLATE_NOOP("Admission", "Малогабаритный коаксиальный кабель, четыре коаксиальные пары, алюминиевая "
                                     "оболочка, броня из стальных лент"),
      QT_TRANSLATE_NOOP("Admission", "Магистральный симметричный кабель, четыре четвёрки, стальная оболочка, "
                                     "полиэтиленовый шланг без брони"),
      QT_TRANSLATE_NOOP("Admission", "Магистральный симметричный кабель, четыре четвёрки, свинцовая оболочка, броня "
                                     "из стальных лент с наружным покровом"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "МКС — магистральный симметричный, А — алюминиевая оболочка, Бп — броня поверх "
                                    "подушки с полиэтиленовым шлангом, 4Х4 — четыре четвёрки."),
     "cables"},
    {"cables-steel-letters", Topic::Cables,
     QT_TRANSLATE_NOOP("Admission", "Что означают буквы «Ст» в марке МКССтШп-4Х4?"),
     {QT_TRANSLATE_NOOP("Admission", "Стальную гофрированную оболочку"),
      QT_TRANSLATE_NOOP("Admission", "Броню из стальных лент"),
      QT_TRANSLATE_NOOP("Admission", "Броню из стальной проволоки"),
      QT_TRANSLATE_NOOP("Admission", "Стирофлексную изоляцию жил"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "После МКС стоит буква металла оболочки: А — алюминиевая, Ст — стальная "
                                    "гофрированная; броню обозначает Б."),
     "cables"},
    {"cables-lead", Topic::Cables,
     QT_TRANSLATE_NOOP("Admission", "Из какого металла оболочка кабеля МКСБ-4Х4?"),
     {QT_TRANSLATE_NOOP("Admission", "Из свинца"),
      QT_TRANSLATE_NOOP("Admission", "Из алюминия"),
      QT_TRANSLATE_NOOP("Admission", "Из стали"),
      QT_TRANSLATE_NOOP("Admission", "Из меди"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Когда после МКС нет буквы металла, оболочка свинцовая; Б — броня из стальных "
                                    "лент поверх неё."),
     "cables"},
    {"cables-jacket", Topic::Cables,
     QT_TRANSLATE_NOOP("Admission", "Что означают буквы «Шп» в марке МКСАШп-4Х4?"),
     {QT_TRANSLATE_NOOP("Admission", "Защитный шланг из полиэтилена, брони нет"),
      QT_TRANSLATE_NOOP("Admission", "Броню из стальных лент поверх полиэтиленовой подушки"),
      QT_TRANSLATE_NOOP("Admission", "Экран из медной проволоки поверх оболочки"),
      QT_TRANSLATE_NOOP("Admission", "Шланг из поливинилхлорида поверх брони"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Шп — полиэтиленовый шланг поверх оболочки; броню обозначили бы Б или Бп."),
     "cables"},
    {"cables-aluminium", Topic::Cables,
     QT_TRANSLATE_NOOP("Admission", "Почему алюминиевая оболочка экранирует лучше свинцовой?"),
     {QT_TRANSLATE_NOOP("Admission", "Алюминий проводит в 7–8 раз лучше свинца: сопротивление оболочки меньше, и КЗД "
                                     "меньше"),
      QT_TRANSLATE_NOOP("Admission", "Алюминий ферромагнитен и увеличивает индуктивность контура"),
      QT_TRANSLATE_NOOP("Admission", "Алюминий проводит хуже свинца, и ток влияния в оболочку не проходит"),
      QT_TRANSLATE_NOOP("Admission", "Алюминиевая оболочка толще свинцовой и не пропускает поле"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "КЗД тем меньше, чем меньше сопротивление оболочки по сравнению с индуктивным "
                                    "сопротивлением контура; у алюминия около 35 МСм/м, у свинца около 4,8 МСм/м."),
     "frequency-material"},
    {"cables-steel", Topic::Cables,
     QT_TRANSLATE_NOOP("Admission", "Чем сталь как металл оболочки отличается от свинца и алюминия?"),
     {QT_TRANSLATE_NOOP("Admission", "Она ферромагнитна (относительная проницаемость в слабых полях — от сотни до "
                                     "нескольких сотен), а проводит плохо, около 7 МСм/м"),
      QT_TRANSLATE_NOOP("Admission", "Она немагнитна и проводит лучше алюминия"),
      QT_TRANSLATE_NOOP("Admission", "Она немагнитна и проводит хуже свинца"),
      QT_TRANSLATE_NOOP("Admission", "Её проницаемость не зависит от поля, поэтому сталь не насыщается"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Сталь проводит в полтора раза лучше свинца и примерно в пять раз хуже алюминия; "
                                    "зато её проницаемость увеличивает индуктивность оболочки, пока сталь не "
                                    "насыщается."),
     "frequency-material"},
    {"cables-armour", Topic::Cables,
     QT_TRANSLATE_NOOP("Admission", "Как стальная броня поверх оболочки влияет на КЗД?"),
     {QT_TRANSLATE_NOOP("Admission", "Уменьшает его, увеличивая индуктивность контура «оболочка — земля»; выигрыш "
                                     "меньше, когда сталь насыщается"),
      QT_TRANSLATE_NOOP("Admission", "Увеличивает его: сталь проводит хуже металла оболочки"),
      QT_TRANSLATE_NOOP("Admission", "Никак: броня лежит снаружи оболочки и тока не несёт"),
      QT_TRANSLATE_NOOP("Admission", "Уменьшает его, только если броня заземлена отдельно от оболочки"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Броня охватывает ток оболочки стальным магнитопроводом; на стенде КЗД МКСАБп-4Х4 "
                                    "(с бронёй) на каждой частоте меньше, чем у МКСАШп-4Х4 (без брони)."),
     "frequency-material"},

    // The two measurement schemes.
    {"scheme1-factor", Topic::Schemes,
     QT_TRANSLATE_NOOP("Admission", "Как по схеме рисунка 1 определяют КЗД?"),
     {QT_TRANSLATE_NOOP("Admission", "При одном показании V1 читают V2 при разомкнутом ключе К (E0) и при замкнутом "
                                     "(Eэ): S = Eэ / E0"),
      QT_TRANSLATE_NOOP("Admission", "Делят показание V2 на показание V1 при замкнутом ключе К"),
      QT_TRANSLATE_NOOP("Admission", "Читают V2 при разомкнутом и при замкнутом ключе К: S = E0 / Eэ"),
      QT_TRANSLATE_NOOP("Admission", "Делят ток оболочки при замкнутом ключе К на ток генератора"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "При разомкнутом ключе тока в оболочке нет, и V2 показывает E0; при замкнутом "
                                    "оболочка заземлена на обоих концах, и V2 показывает Eэ."),
     "scheme-part1"},
    {"scheme1-open", Topic::Schemes,
     QT_TRANSLATE_NOOP("Admission", "Что показывает вольтметр V2 на схеме рисунка 1 при разомкнутом ключе К?"),
     {QT_TRANSLATE_NOOP("Admission", "ЭДС без экрана E0: тока в оболочке нет"),
      QT_TRANSLATE_NOOP("Admission", "ЭДС при экране Eэ: оболочка заземлена на дальнем конце"),
      QT_TRANSLATE_NOOP("Admission", "Напряжение генератора"),
      QT_TRANSLATE_NOOP("Admission", "Ноль: цепь вольтметра разомкнута"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Ключ К заземляет оболочку на ближнем конце; пока он разомкнут, контур «оболочка — "
                                    "земля» не замкнут, и ток оболочки не ослабляет влияние."),
     "scheme-part1"},
    {"scheme2-voltmeter", Topic::Schemes,
     QT_TRANSLATE_NOOP("Admission", "Что показывает вольтметр V2 на схеме рисунка 2?"),
     {QT_TRANSLATE_NOOP("Admission", "Напряжение между жилой и оболочкой подверженного кабеля на ближнем конце, U об"),
      QT_TRANSLATE_NOOP("Admission", "Напряжение между оболочкой влияющего кабеля и землёй"),
      QT_TRANSLATE_NOOP("Admission", "Напряжение на выходе генератора, U вых"),
      QT_TRANSLATE_NOOP("Admission", "ЭДС в жиле подверженного кабеля без экрана, E0"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Жила подверженного кабеля на дальнем конце соединена с оболочкой, и V2 "
                                    "показывает напряжение, которое ток оболочки создаёт на её внутренней "
                                    "поверхности."),
     "scheme-part2"},
    {"scheme2-influencing", Topic::Schemes,
     QT_TRANSLATE_NOOP("Admission", "Как в программе выбор влияющего кабеля меняет U об?"),
     {QT_TRANSLATE_NOOP("Admission", "Никак: U об зависит только от металла оболочки подверженного кабеля"),
      QT_TRANSLATE_NOOP("Admission", "Чем меньше КЗД влияющего кабеля, тем меньше U об"),
      QT_TRANSLATE_NOOP("Admission", "U об = k · U вых, где k — коэффициент влияющего кабеля"),
      QT_TRANSLATE_NOOP("Admission", "Меняет, только если у влияющего кабеля стальная оболочка"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Влияющий кабель называется вместе с результатом, но на значение не влияет, хотя "
                                    "на настоящем стенде его оболочка тоже ослабляла бы влияние."),
     "scheme-part2"},
    {"scheme2-coefficient", Topic::Schemes,
     QT_TRANSLATE_NOOP("Admission", "U об = k · U вых. Каков k у стенда, когда оболочка подверженного кабеля "
                                    "алюминиевая?"),
     {QT_TRANSLATE_NOOP("Admission", "0,012"),
      QT_TRANSLATE_NOOP("Admission", "0,12"),
      QT_TRANSLATE_NOOP("Admission", "0,32"),
      QT_TRANSLATE_NOOP("Admission", "КЗД этого кабеля на частоте 50 Гц"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "У стенда один коэффициент на металл оболочки: 0,32 для свинцовой, 0,12 для "
                                    "стальной и 0,012 для алюминиевой; это не КЗД первой части."),
     "scheme-part2"},
    {"scheme2-group", Topic::Schemes,
     QT_TRANSLATE_NOOP("Admission", "Какой подверженный кабель при том же U вых даёт то же U об, что МКТАБ-4?"),
     {QT_TRANSLATE_NOOP("Admission", "МКСАШп-4Х4, симметричный кабель без брони"),
      QT_TRANSLATE_NOOP("Admission", "МКТСБ-4, коаксиальный кабель с бронёй, как МКТАБ-4"),
      QT_TRANSLATE_NOOP("Admission", "МКССтШп-4Х4, симметричный кабель без брони"),
      QT_TRANSLATE_NOOP("Admission", "ТГ-30Х2Х0.5, телефонный кабель без брони"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "У МКТАБ-4 и МКСАШп-4Х4 оболочки алюминиевые, а все кабели с оболочкой из одного "
                                    "металла дают одно U об, хотя их КЗД в первой части различаются."),
     "scheme-part2"},
    {"scheme2-ratio", Topic::Schemes,
     QT_TRANSLATE_NOOP("Admission", "Во сколько раз при одном и том же U вых напряжение на свинцовой оболочке больше, "
                                    "чем на алюминиевой?"),
     {},
     26.67, 0.5, "",
     QT_TRANSLATE_NOOP("Admission", "U об = k · U вых, и отношение равно 0,32 / 0,012 ≈ 26,7: примерно в 27 раз."),
     "scheme-part2"},

    // The procedure in the program.
    {"procedure-order", Topic::Procedure,
     QT_TRANSLATE_NOOP("Admission", "В каком порядке выполняют измерение в первой части?"),
     {QT_TRANSLATE_NOOP("Admission", "«Ввести частоты», пять частот по одной, марка кабеля, «Измерить»"),
      QT_TRANSLATE_NOOP("Admission", "Марка кабеля, «Измерить», затем «Ввести частоты»"),
      QT_TRANSLATE_NOOP("Admission", "«Ввести частоты», одна частота, «Измерить» — и так пять раз"),
      QT_TRANSLATE_NOOP("Admission", "«Ввести частоты», пять частот, «Измерить», затем марка кабеля"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Список «Марка кабеля» доступен после пятой частоты, а «Измерить» — когда введены "
                                    "пять частот и выбран кабель."),
     "procedure-part1"},
    {"procedure-frequencies", Topic::Procedure,
     QT_TRANSLATE_NOOP("Admission", "Какие частоты принимает окошко ввода первой части?"),
     {QT_TRANSLATE_NOOP("Admission", "Целые числа от 50 до 1000 Гц, в любом порядке, и повторять можно"),
      QT_TRANSLATE_NOOP("Admission", "Только частоты таблицы: 50, 80, 100, 200, 300, 400, 500 и 1000 Гц"),
      QT_TRANSLATE_NOOP("Admission", "Любые числа от 0 до 1000 Гц, и дробные"),
      QT_TRANSLATE_NOOP("Admission", "Целые числа от 50 до 500 Гц, по возрастанию"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Частота — целое число герц от 50 до 1000; между частотами таблицы программа "
                                    "интерполирует, а порядок и повторы не важны."),
     "procedure-part1"},
    {"procedure-voltages", Topic::Procedure,
     QT_TRANSLATE_NOOP("Admission", "Какие напряжения генератора принимает окошко ввода второй части?"),
     {QT_TRANSLATE_NOOP("Admission", "Целые числа от 5 до 25 В"),
      QT_TRANSLATE_NOOP("Admission", "Любые числа от 0 до 25 В, и дробные"),
      QT_TRANSLATE_NOOP("Admission", "Целые числа от 5 до 250 В"),
      QT_TRANSLATE_NOOP("Admission", "Только 5, 10, 15, 20 и 25 В"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Напряжение генератора — целое число вольт от 5 до 25; иначе программа сообщает "
                                    "«Напряжение должно быть не меньше 5 В и не больше 25 В»."),
     "procedure-part2"},
    {"procedure-out-of-range", Topic::Procedure,
     QT_TRANSLATE_NOOP("Admission", "В окошке ввода частоты набрано 1200 и нажато «Ввести». Что сделает программа?"),
     {QT_TRANSLATE_NOOP("Admission", "Сообщит «Частота должна быть не меньше 50 Гц и не больше 1000 Гц» и не примет "
                                     "значение; его можно исправить и ввести снова"),
      QT_TRANSLATE_NOOP("Admission", "Примет 1000 Гц — ближайшую допустимую частоту"),
      QT_TRANSLATE_NOOP("Admission", "Примет 1200 Гц и покажет КЗД для 1000 Гц"),
      QT_TRANSLATE_NOOP("Admission", "Закроет окошко и забудет уже введённые частоты"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Значение вне диапазона не принимается; уже введённые частоты остаются, и окошко "
                                    "ждёт исправленное значение."),
     "messages"},
    {"procedure-not-whole", Topic::Procedure,
     QT_TRANSLATE_NOOP("Admission", "В окошке ввода частоты набрано 75,5 и нажато «Ввести». Что ответит программа?"),
     {QT_TRANSLATE_NOOP("Admission", "«'75,5' is not a valid integer value.»: это не целое число, значение не принято"),
      QT_TRANSLATE_NOOP("Admission", "Округлит до 76 Гц и примет"),
      QT_TRANSLATE_NOOP("Admission", "Отбросит дробную часть и примет 75 Гц"),
      QT_TRANSLATE_NOOP("Admission", "«Частота должна быть не меньше 50 Гц и не больше 1000 Гц»"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "Частота — целое число; на дробь, буквы, пустое поле или пробел после числа "
                                    "программа отвечает по-английски: «'…' is not a valid integer value.»"),
     "messages"},
    {"procedure-reset", Topic::Procedure,
     QT_TRANSLATE_NOOP("Admission", "Что делает кнопка «Сброс»?"),
     {QT_TRANSLATE_NOOP("Admission", "Очищает таблицы результатов и марки кабелей обеих частей, графики и протокол и "
                                     "забывает частоты; напряжения второй части остаются"),
      QT_TRANSLATE_NOOP("Admission", "Очищает только таблицу первой части, а частоты оставляет"),
      QT_TRANSLATE_NOOP("Admission", "Забывает и частоты, и напряжения и возвращает к заставке"),
      QT_TRANSLATE_NOOP("Admission", "Удаляет только последнее измерение"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "После «Сброса» можно ввести новые частоты; пять напряжений второй части остаются, "
                                    "и «Измерить» во второй части измеряет с ними."),
     "buttons"},
    {"procedure-new-frequencies", Topic::Procedure,
     QT_TRANSLATE_NOOP("Admission", "Частоты введены, кабель измерен. Как ввести другие частоты?"),
     {QT_TRANSLATE_NOOP("Admission", "Нажать «Сброс», затем снова «Ввести частоты»"),
      QT_TRANSLATE_NOOP("Admission", "Снова нажать «Ввести частоты»: прежние частоты заменятся"),
      QT_TRANSLATE_NOOP("Admission", "Нажать «Отмена» в окошке ввода"),
      QT_TRANSLATE_NOOP("Admission", "Набрать новые частоты прямо в таблице результатов"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "После пятой частоты кнопка «Ввести частоты» недоступна, и снова доступной её "
                                    "делает только «Сброс»."),
     "buttons"},
    {"procedure-voltages-stay", Topic::Procedure,
     QT_TRANSLATE_NOOP("Admission", "Пять напряжений второй части введены. Можно ли ввести другие?"),
     {QT_TRANSLATE_NOOP("Admission", "Нет: они остаются до конца работы, и «Сброс» их не меняет"),
      QT_TRANSLATE_NOOP("Admission", "Да: нажать «Сброс», затем «Ввести напряжения»"),
      QT_TRANSLATE_NOOP("Admission", "Да: снова нажать «Ввести напряжения»"),
      QT_TRANSLATE_NOOP("Admission", "Да: вернуться в первую часть и снова перейти во вторую"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "После пятого напряжения кнопка «Ввести напряжения» недоступна до конца работы; "
                                    "снова доступной её делает только «Отмена», пока напряжения ещё вводятся."),
     "buttons"},

    // Reading a result.
    {"reading-factor", Topic::Reading,
     QT_TRANSLATE_NOOP("Admission", "S = 0,4 при 500 Гц: во сколько раз оболочка ослабила поле?"),
     {nullptr, nullptr, nullptr, nullptr, nullptr},
     2.5, 0.05, "",
     QT_TRANSLATE_NOOP("Admission", "КЗД — отношение ЭДС в цепи с оболочкой к ЭДС без неё: поле ослаблено "
                                    "в 1 / S = 1 / 0,4 = 2,5 раза."),
     "screening-factor"},
    {"reading-between-nodes", Topic::Reading,
     QT_TRANSLATE_NOOP("Admission", "В таблице стенда КЗД кабеля МКСБ-4Х4 — 0,67 при 100 Гц и 0,55 при 200 Гц. Какой "
                                    "КЗД покажет программа при 150 Гц?"),
     {},
     0.61, 0.005, "",
     QT_TRANSLATE_NOOP("Admission", "До 500 Гц программа соединяет значения таблицы отрезками прямых: посередине между "
                                    "0,67 и 0,55 — 0,61."),
     "frequency-material"},
    {"reading-above-500", Topic::Reading,
     QT_TRANSLATE_NOOP("Admission", "В таблице стенда КЗД кабеля МКТАБ-4 — 0,14 при 500 Гц и 0,1 при 1000 Гц. Какой "
                                    "КЗД покажет программа при 700 Гц?"),
     {},
     0.1, 0.005, "",
     QT_TRANSLATE_NOOP("Admission", "От 501 до 1000 Гц программа не интерполирует: на любой частоте этой полосы она "
                                    "показывает значение для 1000 Гц."),
     "frequency-material"},
    {"reading-decibels", Topic::Reading,
     QT_TRANSLATE_NOOP("Admission", "Программа показала КЗД кабеля МКТАБ-4 при 300 Гц: 0,06. Каково затухание "
                                    "экранирования aэ в децибелах, с точностью до сотых, как в протоколе?"),
     {},
     24.44, 0.05, QT_TRANSLATE_NOOP("Admission", "дБ"),
     QT_TRANSLATE_NOOP("Admission", "aэ = 20 lg (1 / S) = 20 lg (1 / 0,06) ≈ 24,44 дБ."),
     "screening-factor"},
    {"reading-steel-sheath", Topic::Reading,
     QT_TRANSLATE_NOOP("Admission", "Подверженный кабель — МКССтШп-7Х4, U вых = 15 В. Какое U об покажет программа?"),
     {},
     1.8, 0.005, QT_TRANSLATE_NOOP("Admission", "В"),
     QT_TRANSLATE_NOOP("Admission", "Оболочка МКССтШп-7Х4 стальная, k = 0,12: U об = 0,12 · 15 = 1,8 В."),
     "scheme-part2"},
    {"reading-aluminium-sheath", Topic::Reading,
     QT_TRANSLATE_NOOP("Admission", "Подверженный кабель — МКТАБ-4, влияющий — МКСБ-4Х4, U вых = 20 В. Какое U об "
                                    "покажет программа?"),
     {},
     0.24, 0.005, QT_TRANSLATE_NOOP("Admission", "В"),
     QT_TRANSLATE_NOOP("Admission", "U об зависит только от подверженного кабеля: оболочка МКТАБ-4 алюминиевая, "
                                    "k = 0,012, и U об = 0,012 · 20 = 0,24 В."),
     "scheme-part2"},
    {"reading-sheath-metal", Topic::Reading,
     QT_TRANSLATE_NOOP("Admission", "Во второй части при U вых = 10 В программа показала U об = 3,2 В. Какая оболочка "
                                    "у подверженного кабеля?"),
     {QT_TRANSLATE_NOOP("Admission", "Свинцовая"),
      QT_TRANSLATE_NOOP("Admission", "Стальная"),
      QT_TRANSLATE_NOOP("Admission", "Алюминиевая"),
      QT_TRANSLATE_NOOP("Admission", "По U об не сказать: нужно знать ещё влияющий кабель"),
      nullptr},
     0, 0, "",
     QT_TRANSLATE_NOOP("Admission", "U об / U вых = 3,2 / 10 = 0,32 — коэффициент свинцовой оболочки (у стальной "
                                    "0,12, у алюминиевой 0,012)."),
     "scheme-part2"},
};
// clang-format on

} // namespace

// The order of the entries is part of what a draw depends on: DrawQuestions shuffles indices, so
// inserting, removing or moving an entry changes the questions that variants get. The right choice
// must stay first, since AnswerChoice and RightAnswer take index 0 for it. Ids must be unique,
// because the draw avoids questions by id and the record names the missed ones by it. A new
// tolerance should be tried against the usual mistake: 0.1 ± 0.005 at 700 Hz refuses 0.124, which
// a straight line from 0.14 at 500 Hz to 0.1 at 1000 Hz would give.
std::span<const Question> QuestionBank()
{
    // The span takes its length from the array, so a new entry needs no count to be changed. The
    // array has static storage, so the span and the pointers that DrawnQuestion keeps into it stay
    // valid until the program ends.
    return Questions;
}

} // namespace admission

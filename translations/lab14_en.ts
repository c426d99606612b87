<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <source>Открыть список</source>
        <translation>Open the list</translation>
    </message>
</context>
<context>
    <name>Admission</name>
    <message>
        <source>Что исследуется в этой работе?</source>
        <translation>What does this work study?</translation>
    </message>
    <message>
        <source>Экранирующие свойства оболочек и экранов кабелей связи</source>
        <translation>The screening properties of the sheaths and screens of communication cables</translation>
    </message>
    <message>
        <source>Затухание сигнала в жилах кабеля</source>
        <translation>The attenuation of a signal in the cable&apos;s conductors</translation>
    </message>
    <message>
        <source>Сопротивление изоляции жил</source>
        <translation>The insulation resistance of the conductors</translation>
    </message>
    <message>
        <source>Работа изучает, насколько металлическая оболочка или экран кабеля ослабляет внешнее поле, наводящее помехи в его цепях.</source>
        <translation>The work studies how much a cable&apos;s metal sheath or screen weakens the outside field that induces interference in its circuits.</translation>
    </message>
    <message>
        <source>S = 0,4 при 500 Гц: во сколько раз оболочка ослабила поле?</source>
        <translation>S = 0.4 at 500 Hz: by what factor has the sheath weakened the field?</translation>
    </message>
    <message>
        <source>КЗД — отношение ЭДС в цепи с оболочкой к ЭДС без неё: поле ослаблено в 1 / S = 1 / 0,4 = 2,5 раза.</source>
        <translation>The screening factor is the EMF in the circuit with the sheath over the EMF without it: the field is weakened by 1 / S = 1 / 0.4 = 2.5 times.</translation>
    </message>
    <message>
        <source>Ответ не введён. Введите число, дробную часть — после запятой или точки: 2,5.</source>
        <translation>No answer was entered. Enter a number, its fraction after a comma or a point: 2.5.</translation>
    </message>
    <message>
        <source>«%1» — не число. Введите число, дробную часть — после запятой или точки: 2,5.</source>
        <translation>“%1” is not a number. Enter a number, its fraction after a comma or a point: 2.5.</translation>
    </message>
    <message>
        <source>Что определяют в первой части работы?</source>
        <translation>What is determined in the first part of the work?</translation>
    </message>
    <message>
        <source>КЗД оболочки выбранного кабеля на пяти частотах от 50 до 1000 Гц</source>
        <translation>The screening factor of the chosen cable&apos;s sheath at five frequencies from 50 to 1000 Hz</translation>
    </message>
    <message>
        <source>Напряжение на оболочке кабеля при пяти напряжениях генератора</source>
        <translation>The voltage on the cable&apos;s sheath at five generator voltages</translation>
    </message>
    <message>
        <source>Сопротивление оболочки кабеля постоянному току</source>
        <translation>The direct-current resistance of the cable&apos;s sheath</translation>
    </message>
    <message>
        <source>Частоту, выше которой оболочка перестаёт экранировать</source>
        <translation>The frequency above which the sheath stops screening</translation>
    </message>
    <message>
        <source>В первой части вводят пять частот от 50 до 1000 Гц, выбирают марку кабеля и получают КЗД его оболочки на каждой из них.</source>
        <translation>In the first part you enter five frequencies from 50 to 1000 Hz, choose a cable type and get the screening factor of its sheath at each of them.</translation>
    </message>
    <message>
        <source>Что определяют во второй части работы?</source>
        <translation>What is determined in the second part of the work?</translation>
    </message>
    <message>
        <source>Напряжение на оболочке подверженного кабеля при пяти напряжениях генератора</source>
        <translation>The voltage on the sheath of the affected cable at five generator voltages</translation>
    </message>
    <message>
        <source>КЗД оболочки влияющего кабеля на пяти частотах</source>
        <translation>The screening factor of the influencing cable&apos;s sheath at five frequencies</translation>
    </message>
    <message>
        <source>Ток в жиле влияющего кабеля при пяти напряжениях генератора</source>
        <translation>The current in a core of the influencing cable at five generator voltages</translation>
    </message>
    <message>
        <source>Напряжение генератора, при котором насыщается стальная оболочка</source>
        <translation>The generator voltage at which a steel sheath saturates</translation>
    </message>
    <message>
        <source>Во второй части вводят пять напряжений генератора от 5 до 25 В, выбирают подверженный и влияющий кабели и получают напряжение на оболочке U об при каждом U вых.</source>
        <translation>In the second part you enter five generator voltages from 5 to 25 V, choose the affected and the influencing cable and get the voltage on the sheath, U sh, at each U out.</translation>
    </message>
    <message>
        <source>Откуда берутся значения, которые показывает программа?</source>
        <translation>Where do the values the program shows come from?</translation>
    </message>
    <message>
        <source>Из встроенных таблиц стенда для девяти марок кабеля</source>
        <translation>From the bench&apos;s built-in tables for nine cable types</translation>
    </message>
    <message>
        <source>Из расчёта по формулам по толщине стенки и проницаемости оболочки</source>
        <translation>From formulas, computed from the wall thickness and the permeability of the sheath</translation>
    </message>
    <message>
        <source>Из измерений через звуковую карту компьютера</source>
        <translation>From measurements through the computer&apos;s sound card</translation>
    </message>
    <message>
        <source>Из файла с данными, который даёт преподаватель</source>
        <translation>From a data file that the instructor provides</translation>
    </message>
    <message>
        <source>Программа заменяет стенд: КЗД она берёт из таблицы значений на восьми частотах, а U об — из коэффициента металла оболочки; по формулам эти значения не рассчитаны.</source>
        <translation>The program stands in for the bench: it takes the screening factor from a table of values at eight frequencies and U sh from a coefficient of the sheath&apos;s metal; these values are not calculated from formulas.</translation>
    </message>
    <message>
        <source>Какое влияние измеряет стенд первой части?</source>
        <translation>What kind of influence does the bench of the first part measure?</translation>
    </message>
    <message>
        <source>Магнитное, на частотах от 50 до 1000 Гц</source>
        <translation>Magnetic, at frequencies from 50 to 1000 Hz</translation>
    </message>
    <message>
        <source>Электрическое, на частотах от 50 до 1000 Гц</source>
        <translation>Electric, at frequencies from 50 to 1000 Hz</translation>
    </message>
    <message>
        <source>Радиопомехи на частотах в сотни мегагерц</source>
        <translation>Radio interference at frequencies of hundreds of megahertz</translation>
    </message>
    <message>
        <source>Влияние постоянного тока, текущего в земле</source>
        <translation>The influence of a direct current flowing in the earth</translation>
    </message>
    <message>
        <source>Генератор питает провод вдоль образца с возвратом через землю, и его переменное магнитное поле наводит ЭДС в цепи образца, на частотах от 50 до 1000 Гц.</source>
        <translation>The generator feeds a wire along the sample, returning through the earth, and its alternating magnetic field induces an EMF in the sample&apos;s circuit, at frequencies from 50 to 1000 Hz.</translation>
    </message>
    <message>
        <source>Какой вывод подтверждают измерения первой части?</source>
        <translation>Which conclusion do the measurements of the first part confirm?</translation>
    </message>
    <message>
        <source>Наименьшие КЗД — у кабелей с алюминиевой оболочкой и бронёй, МКТАБ-4 и МКСАБп-4Х4</source>
        <translation>The smallest screening factors belong to the cables with an aluminium sheath and armour, МКТАБ-4 and МКСАБп-4Х4</translation>
    </message>
    <message>
        <source>Наименьшие КЗД — у кабелей со стальной оболочкой, МКССтШп-4Х4 и МКССтШп-7Х4</source>
        <translation>The smallest screening factors belong to the cables with a steel sheath, МКССтШп-4Х4 and МКССтШп-7Х4</translation>
    </message>
    <message>
        <source>От 50 до 200 Гц КЗД каждого кабеля растёт</source>
        <translation>From 50 to 200 Hz the screening factor of every cable rises</translation>
    </message>
    <message>
        <source>КЗД не зависит от марки кабеля, только от частоты</source>
        <translation>The screening factor does not depend on the cable type, only on the frequency</translation>
    </message>
    <message>
        <source>У МКТАБ-4 и МКСАБп-4Х4 КЗД от 0,06 до 0,22: алюминий хорошо проводит, а броня увеличивает индуктивность контура «оболочка — земля».</source>
        <translation>МКТАБ-4 and МКСАБп-4Х4 have screening factors from 0.06 to 0.22: aluminium conducts well, and the armour raises the inductance of the loop “sheath — earth”.</translation>
    </message>
    <message>
        <source>Что называют коэффициентом защитного действия (КЗД) оболочки?</source>
        <translation>What is the screening factor of a sheath?</translation>
    </message>
    <message>
        <source>Отношение ЭДС в цепи кабеля при заземлённой оболочке к ЭДС в той же цепи без экранирующего действия оболочки: S = Eэ / E0</source>
        <translation>The ratio of the EMF in a circuit of the cable with the sheath earthed to the EMF in the same circuit without the sheath&apos;s screening action: S = Es / E0</translation>
    </message>
    <message>
        <source>Отношение ЭДС в цепи кабеля без экранирующего действия оболочки к ЭДС при заземлённой оболочке: S = E0 / Eэ</source>
        <translation>The ratio of the EMF in a circuit of the cable without the sheath&apos;s screening action to the EMF with the sheath earthed: S = E0 / Es</translation>
    </message>
    <message>
        <source>Отношение напряжения на оболочке к напряжению генератора: S = U об / U вых</source>
        <translation>The ratio of the voltage on the sheath to the generator&apos;s voltage: S = U sh / U out</translation>
    </message>
    <message>
        <source>Отношение тока в оболочке к току влияющей цепи</source>
        <translation>The ratio of the current in the sheath to the current of the influencing circuit</translation>
    </message>
    <message>
        <source>КЗД — доля наведённой ЭДС, которая остаётся в цепи при экране: S = Eэ / E0 при одном и том же влиянии.</source>
        <translation>The screening factor is the share of the induced EMF that remains in the circuit with the screen: S = Es / E0 under one and the same influence.</translation>
    </message>
    <message>
        <source>На одной и той же частоте КЗД оболочки А S = 0,2, а оболочки Б S = 0,8. Какая экранирует лучше?</source>
        <translation>At one and the same frequency sheath A has a screening factor S = 0.2 and sheath B S = 0.8. Which one screens better?</translation>
    </message>
    <message>
        <source>Оболочка А: в цепь проходит лишь пятая часть ЭДС</source>
        <translation>Sheath A: only a fifth of the EMF reaches the circuit</translation>
    </message>
    <message>
        <source>Оболочка Б: у неё КЗД больше</source>
        <translation>Sheath B: its screening factor is larger</translation>
    </message>
    <message>
        <source>Одинаково: КЗД не говорит о качестве экрана</source>
        <translation>Both alike: the screening factor says nothing about the quality of a screen</translation>
    </message>
    <message>
        <source>По КЗД не сказать: нужно знать ещё длину кабелей</source>
        <translation>The screening factor cannot tell: the cables&apos; lengths are needed too</translation>
    </message>
    <message>
        <source>Чем меньше КЗД, тем меньшая часть влияния проходит в цепь: при S = 0,2 остаётся пятая часть ЭДС, при S = 0,8 — четыре пятых.</source>
        <translation>The smaller the screening factor, the smaller the part of the influence that reaches the circuit: at S = 0.2 a fifth of the EMF remains, at S = 0.8 four fifths.</translation>
    </message>
    <message>
        <source>Как выражают экранирующее действие оболочки в децибелах (затухание экранирования aэ)?</source>
        <translation>How is the screening action of a sheath expressed in decibels (the screening attenuation a)?</translation>
    </message>
    <message>
        <source>aэ = 20 lg (1 / S)</source>
        <translation>a = 20 lg (1 / S)</translation>
    </message>
    <message>
        <source>aэ = 10 lg (1 / S)</source>
        <translation>a = 10 lg (1 / S)</translation>
    </message>
    <message>
        <source>aэ = 20 lg S</source>
        <translation>a = 20 lg S</translation>
    </message>
    <message>
        <source>aэ = 1 / S</source>
        <translation>a = 1 / S</translation>
    </message>
    <message>
        <source>КЗД — отношение ЭДС, то есть напряжений, поэтому в децибелах берут 20 lg: S = 1 — 0 дБ, S = 0,1 — 20 дБ.</source>
        <translation>The screening factor is a ratio of EMFs, that is of voltages, so in decibels it takes 20 lg: S = 1 is 0 dB, S = 0.1 is 20 dB.</translation>
    </message>
    <message>
        <source>КЗД оболочки S = 0,1. Каково затухание экранирования aэ в децибелах?</source>
        <translation>A sheath&apos;s screening factor is S = 0.1. What is the screening attenuation in decibels?</translation>
    </message>
    <message>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>aэ = 20 lg (1 / S) = 20 lg 10 = 20 дБ.</source>
        <translation>a = 20 lg (1 / S) = 20 lg 10 = 20 dB.</translation>
    </message>
    <message>
        <source>Затухание экранирования оболочки — 40 дБ. Каков её КЗД S?</source>
        <translation>A sheath&apos;s screening attenuation is 40 dB. What is its screening factor S?</translation>
    </message>
    <message>
        <source>S = 10 в степени (−aэ / 20) = 10 в степени −2 = 0,01: ЭДС в цепи ослаблена в 100 раз.</source>
        <translation>S = 10 to the power (−a / 20) = 10 to the power −2 = 0.01: the EMF in the circuit is weakened 100 times.</translation>
    </message>
    <message>
        <source>Как по теории меняется КЗД оболочки с ростом частоты?</source>
        <translation>In theory, how does a sheath&apos;s screening factor change as the frequency rises?</translation>
    </message>
    <message>
        <source>Уменьшается: растёт индуктивное сопротивление ωL контура «оболочка — земля», а на более высоких частотах добавляется поверхностный эффект</source>
        <translation>It decreases: the inductive reactance ωL of the loop “sheath — earth” grows, and at higher frequencies the skin effect adds to this</translation>
    </message>
    <message>
        <source>Растёт: сопротивление оболочки с частотой растёт быстрее индуктивного</source>
        <translation>It rises: the sheath&apos;s resistance grows with frequency faster than the inductive reactance</translation>
    </message>
    <message>
        <source>Не меняется: КЗД зависит только от металла оболочки</source>
        <translation>It does not change: the screening factor depends only on the sheath&apos;s metal</translation>
    </message>
    <message>
        <source>Растёт до 200 Гц, а выше уменьшается</source>
        <translation>It rises up to 200 Hz and decreases above</translation>
    </message>
    <message>
        <source>|S| = Rоб / √(Rоб² + (ωLоб)²): с частотой растёт ωLоб, и S убывает. На стенде так у всех кабелей от 50 до 200 Гц; рост КЗД выше — особенность данных стенда.</source>
        <translation>|S| = Rsh / √(Rsh² + (ωLsh)²): ωLsh grows with frequency, and S falls. On the bench this holds for every cable from 50 to 200 Hz; the rise of the screening factor above is a feature of the bench&apos;s data.</translation>
    </message>
    <message>
        <source>Почему от магнитного влияния низкой частоты оболочка экранирует, только когда она заземлена на обоих концах?</source>
        <translation>Why does a sheath screen against low-frequency magnetic influence only when it is earthed at both ends?</translation>
    </message>
    <message>
        <source>Только тогда по контуру «оболочка — земля» течёт ток, поле которого ослабляет влияющее</source>
        <translation>Only then does a current flow in the loop “sheath — earth”, whose field weakens the influencing one</translation>
    </message>
    <message>
        <source>Заземление снимает с оболочки электрический заряд, а для этого нужны оба конца</source>
        <translation>Earthing drains the electric charge from the sheath, and that takes both ends</translation>
    </message>
    <message>
        <source>Заземление увеличивает сопротивление изоляции жил</source>
        <translation>Earthing raises the insulation resistance of the cores</translation>
    </message>
    <message>
        <source>Через заземления ток влияющей цепи уходит в землю, не доходя до кабеля</source>
        <translation>Through the earthings the current of the influencing circuit leaves into the earth before it reaches the cable</translation>
    </message>
    <message>
        <source>Ток в оболочке течёт лишь по контуру, замкнутому через землю; от электрического влияния оболочку достаточно заземлить в одной точке.</source>
        <translation>A current flows in the sheath only in a loop closed through the earth; against electric influence it is enough to earth the sheath at one point.</translation>
    </message>
    <message>
        <source>Как расшифровывается марка МКСАБп-4Х4?</source>
        <translation>What does the type МКСАБп-4Х4 stand for?</translation>
    </message>
    <message>
        <source>Магистральный симметричный кабель, четыре четвёрки, алюминиевая оболочка, броня из стальных лент поверх подушки с полиэтиленовым шлангом</source>
        <translation>A balanced trunk cable, four quads, an aluminium sheath, armour of steel tapes over a bedding with a polyethylene jacket</translation>
    </message>
    <message>
        <source>Малогабаритный коаксиальный кабель, четыре коаксиальные пары, алюминиевая оболочка, броня из стальных лент</source>
        <translation>A small-diameter coaxial cable, four coaxial pairs, an aluminium sheath, armour of steel tapes</translation>
    </message>
    <message>
        <source>Магистральный симметричный кабель, четыре четвёрки, стальная оболочка, полиэтиленовый шланг без брони</source>
        <translation>A balanced trunk cable, four quads, a steel sheath, a polyethylene jacket without armour</translation>
    </message>
    <message>
        <source>Магистральный симметричный кабель, четыре четвёрки, свинцовая оболочка, броня из стальных лент с наружным покровом</source>
        <translation>A balanced trunk cable, four quads, a lead sheath, armour of steel tapes with an outer covering</translation>
    </message>
    <message>
        <source>МКС — магистральный симметричный, А — алюминиевая оболочка, Бп — броня поверх подушки с полиэтиленовым шлангом, 4Х4 — четыре четвёрки.</source>
        <translation>МКС is a balanced trunk cable, А an aluminium sheath, Бп armour over a bedding with a polyethylene jacket, 4Х4 four quads.</translation>
    </message>
    <message>
        <source>Что означают буквы «Ст» в марке МКССтШп-4Х4?</source>
        <translation>What do the letters “Ст” in the type МКССтШп-4Х4 mean?</translation>
    </message>
    <message>
        <source>Стальную гофрированную оболочку</source>
        <translation>A corrugated steel sheath</translation>
    </message>
    <message>
        <source>Броню из стальных лент</source>
        <translation>Armour of steel tapes</translation>
    </message>
    <message>
        <source>Броню из стальной проволоки</source>
        <translation>Armour of steel wire</translation>
    </message>
    <message>
        <source>Стирофлексную изоляцию жил</source>
        <translation>Styroflex insulation of the cores</translation>
    </message>
    <message>
        <source>После МКС стоит буква металла оболочки: А — алюминиевая, Ст — стальная гофрированная; броню обозначает Б.</source>
        <translation>After МКС comes the letter of the sheath&apos;s metal: А aluminium, Ст corrugated steel; armour is marked Б.</translation>
    </message>
    <message>
        <source>Из какого металла оболочка кабеля МКСБ-4Х4?</source>
        <translation>What metal is the sheath of the cable МКСБ-4Х4 made of?</translation>
    </message>
    <message>
        <source>Из свинца</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>Из алюминия</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Из стали</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>Из меди</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Когда после МКС нет буквы металла, оболочка свинцовая; Б — броня из стальных лент поверх неё.</source>
        <translation>When no letter of a metal follows МКС, the sheath is lead; Б is armour of steel tapes over it.</translation>
    </message>
    <message>
        <source>Что означают буквы «Шп» в марке МКСАШп-4Х4?</source>
        <translation>What do the letters “Шп” in the type МКСАШп-4Х4 mean?</translation>
    </message>
    <message>
        <source>Защитный шланг из полиэтилена, брони нет</source>
        <translation>A protective polyethylene jacket, no armour</translation>
    </message>
    <message>
        <source>Броню из стальных лент поверх полиэтиленовой подушки</source>
        <translation>Armour of steel tapes over a polyethylene bedding</translation>
    </message>
    <message>
        <source>Экран из медной проволоки поверх оболочки</source>
        <translation>A screen of copper wire over the sheath</translation>
    </message>
    <message>
        <source>Шланг из поливинилхлорида поверх брони</source>
        <translation>A PVC jacket over armour</translation>
    </message>
    <message>
        <source>Шп — полиэтиленовый шланг поверх оболочки; броню обозначили бы Б или Бп.</source>
        <translation>Шп is a polyethylene jacket over the sheath; armour would be marked Б or Бп.</translation>
    </message>
    <message>
        <source>Почему алюминиевая оболочка экранирует лучше свинцовой?</source>
        <translation>Why does an aluminium sheath screen better than a lead one?</translation>
    </message>
    <message>
        <source>Алюминий проводит в 7–8 раз лучше свинца: сопротивление оболочки меньше, и КЗД меньше</source>
        <translation>Aluminium conducts 7–8 times better than lead: the sheath&apos;s resistance is lower, and so is the screening factor</translation>
    </message>
    <message>
        <source>Алюминий ферромагнитен и увеличивает индуктивность контура</source>
        <translation>Aluminium is ferromagnetic and raises the inductance of the loop</translation>
    </message>
    <message>
        <source>Алюминий проводит хуже свинца, и ток влияния в оболочку не проходит</source>
        <translation>Aluminium conducts worse than lead, so the influencing current does not get into the sheath</translation>
    </message>
    <message>
        <source>Алюминиевая оболочка толще свинцовой и не пропускает поле</source>
        <translation>An aluminium sheath is thicker than a lead one and lets no field through</translation>
    </message>
    <message>
        <source>КЗД тем меньше, чем меньше сопротивление оболочки по сравнению с индуктивным сопротивлением контура; у алюминия около 35 МСм/м, у свинца около 4,8 МСм/м.</source>
        <translation>The screening factor is the smaller, the lower the sheath&apos;s resistance compared with the inductive reactance of the loop; aluminium has about 35 MS/m, lead about 4.8 MS/m.</translation>
    </message>
    <message>
        <source>Чем сталь как металл оболочки отличается от свинца и алюминия?</source>
        <translation>How does steel as a sheath metal differ from lead and aluminium?</translation>
    </message>
    <message>
        <source>Она ферромагнитна (относительная проницаемость в слабых полях — от сотни до нескольких сотен), а проводит плохо, около 7 МСм/м</source>
        <translation>It is ferromagnetic (a relative permeability in weak fields from a hundred to several hundred), and it conducts poorly, about 7 MS/m</translation>
    </message>
    <message>
        <source>Она немагнитна и проводит лучше алюминия</source>
        <translation>It is non-magnetic and conducts better than aluminium</translation>
    </message>
    <message>
        <source>Она немагнитна и проводит хуже свинца</source>
        <translation>It is non-magnetic and conducts worse than lead</translation>
    </message>
    <message>
        <source>Её проницаемость не зависит от поля, поэтому сталь не насыщается</source>
        <translation>Its permeability does not depend on the field, so steel does not saturate</translation>
    </message>
    <message>
        <source>Сталь проводит в полтора раза лучше свинца и примерно в пять раз хуже алюминия; зато её проницаемость увеличивает индуктивность оболочки, пока сталь не насыщается.</source>
        <translation>Steel conducts one and a half times better than lead and about five times worse than aluminium; but its permeability raises the sheath&apos;s inductance, as long as the steel does not saturate.</translation>
    </message>
    <message>
        <source>Как стальная броня поверх оболочки влияет на КЗД?</source>
        <translation>How does steel armour over the sheath affect the screening factor?</translation>
    </message>
    <message>
        <source>Уменьшает его, увеличивая индуктивность контура «оболочка — земля»; выигрыш меньше, когда сталь насыщается</source>
        <translation>It lowers it by raising the inductance of the loop “sheath — earth”; the gain shrinks when the steel saturates</translation>
    </message>
    <message>
        <source>Увеличивает его: сталь проводит хуже металла оболочки</source>
        <translation>It raises it: steel conducts worse than the sheath&apos;s metal</translation>
    </message>
    <message>
        <source>Никак: броня лежит снаружи оболочки и тока не несёт</source>
        <translation>Not at all: the armour lies outside the sheath and carries no current</translation>
    </message>
    <message>
        <source>Уменьшает его, только если броня заземлена отдельно от оболочки</source>
        <translation>It lowers it only if the armour is earthed separately from the sheath</translation>
    </message>
    <message>
        <source>Броня охватывает ток оболочки стальным магнитопроводом; на стенде КЗД МКСАБп-4Х4 (с бронёй) на каждой частоте меньше, чем у МКСАШп-4Х4 (без брони).</source>
        <translation>The armour surrounds the sheath&apos;s current with a steel magnetic circuit; on the bench the screening factor of МКСАБп-4Х4 (with armour) is smaller at every frequency than that of МКСАШп-4Х4 (without armour).</translation>
    </message>
    <message>
        <source>Как по схеме рисунка 1 определяют КЗД?</source>
        <translation>How is the screening factor found with the circuit of Figure 1?</translation>
    </message>
    <message>
        <source>При одном показании V1 читают V2 при разомкнутом ключе К (E0) и при замкнутом (Eэ): S = Eэ / E0</source>
        <translation>At one reading of V1, V2 is read with the switch SW open (E0) and closed (Es): S = Es / E0</translation>
    </message>
    <message>
        <source>Делят показание V2 на показание V1 при замкнутом ключе К</source>
        <translation>The reading of V2 is divided by the reading of V1 with the switch SW closed</translation>
    </message>
    <message>
        <source>Читают V2 при разомкнутом и при замкнутом ключе К: S = E0 / Eэ</source>
        <translation>V2 is read with the switch SW open and closed: S = E0 / Es</translation>
    </message>
    <message>
        <source>Делят ток оболочки при замкнутом ключе К на ток генератора</source>
        <translation>The sheath&apos;s current with the switch SW closed is divided by the generator&apos;s current</translation>
    </message>
    <message>
        <source>При разомкнутом ключе тока в оболочке нет, и V2 показывает E0; при замкнутом оболочка заземлена на обоих концах, и V2 показывает Eэ.</source>
        <translation>With the switch open no current flows in the sheath, and V2 shows E0; with it closed the sheath is earthed at both ends, and V2 shows Es.</translation>
    </message>
    <message>
        <source>Что показывает вольтметр V2 на схеме рисунка 1 при разомкнутом ключе К?</source>
        <translation>What does the voltmeter V2 in the circuit of Figure 1 show with the switch SW open?</translation>
    </message>
    <message>
        <source>ЭДС без экрана E0: тока в оболочке нет</source>
        <translation>The EMF without a screen, E0: no current flows in the sheath</translation>
    </message>
    <message>
        <source>ЭДС при экране Eэ: оболочка заземлена на дальнем конце</source>
        <translation>The EMF with the screen, Es: the sheath is earthed at the far end</translation>
    </message>
    <message>
        <source>Напряжение генератора</source>
        <translation>The generator&apos;s voltage</translation>
    </message>
    <message>
        <source>Ноль: цепь вольтметра разомкнута</source>
        <translation>Zero: the voltmeter&apos;s circuit is open</translation>
    </message>
    <message>
        <source>Ключ К заземляет оболочку на ближнем конце; пока он разомкнут, контур «оболочка — земля» не замкнут, и ток оболочки не ослабляет влияние.</source>
        <translation>The switch SW earths the sheath at the near end; while it is open, the loop “sheath — earth” is not closed, and no sheath current weakens the influence.</translation>
    </message>
    <message>
        <source>Что показывает вольтметр V2 на схеме рисунка 2?</source>
        <translation>What does the voltmeter V2 in the circuit of Figure 2 show?</translation>
    </message>
    <message>
        <source>Напряжение между жилой и оболочкой подверженного кабеля на ближнем конце, U об</source>
        <translation>The voltage between a core and the sheath of the affected cable at the near end, U sh</translation>
    </message>
    <message>
        <source>Напряжение между оболочкой влияющего кабеля и землёй</source>
        <translation>The voltage between the influencing cable&apos;s sheath and earth</translation>
    </message>
    <message>
        <source>Напряжение на выходе генератора, U вых</source>
        <translation>The generator&apos;s output voltage, U out</translation>
    </message>
    <message>
        <source>ЭДС в жиле подверженного кабеля без экрана, E0</source>
        <translation>The EMF in a core of the affected cable without a screen, E0</translation>
    </message>
    <message>
        <source>Жила подверженного кабеля на дальнем конце соединена с оболочкой, и V2 показывает напряжение, которое ток оболочки создаёт на её внутренней поверхности.</source>
        <translation>The core of the affected cable is connected to its sheath at the far end, and V2 shows the voltage that the sheath&apos;s current sets up on its inner surface.</translation>
    </message>
    <message>
        <source>Как в программе выбор влияющего кабеля меняет U об?</source>
        <translation>In the program, how does the choice of the influencing cable change U sh?</translation>
    </message>
    <message>
        <source>Никак: U об зависит только от металла оболочки подверженного кабеля</source>
        <translation>Not at all: U sh depends only on the metal of the affected cable&apos;s sheath</translation>
    </message>
    <message>
        <source>Чем меньше КЗД влияющего кабеля, тем меньше U об</source>
        <translation>The smaller the influencing cable&apos;s screening factor, the lower U sh</translation>
    </message>
    <message>
        <source>U об = k · U вых, где k — коэффициент влияющего кабеля</source>
        <translation>U sh = k · U out, where k is the coefficient of the influencing cable</translation>
    </message>
    <message>
        <source>Меняет, только если у влияющего кабеля стальная оболочка</source>
        <translation>It changes it only if the influencing cable has a steel sheath</translation>
    </message>
    <message>
        <source>Влияющий кабель называется вместе с результатом, но на значение не влияет, хотя на настоящем стенде его оболочка тоже ослабляла бы влияние.</source>
        <translation>The influencing cable is named together with the result but does not change the value, although on a real bench its sheath would weaken the influence too.</translation>
    </message>
    <message>
        <source>U об = k · U вых. Каков k у стенда, когда оболочка подверженного кабеля алюминиевая?</source>
        <translation>U sh = k · U out. What is the bench&apos;s k when the affected cable&apos;s sheath is aluminium?</translation>
    </message>
    <message>
        <source>0,012</source>
        <translation>0.012</translation>
    </message>
    <message>
        <source>0,12</source>
        <translation>0.12</translation>
    </message>
    <message>
        <source>0,32</source>
        <translation>0.32</translation>
    </message>
    <message>
        <source>КЗД этого кабеля на частоте 50 Гц</source>
        <translation>That cable&apos;s screening factor at 50 Hz</translation>
    </message>
    <message>
        <source>У стенда один коэффициент на металл оболочки: 0,32 для свинцовой, 0,12 для стальной и 0,012 для алюминиевой; это не КЗД первой части.</source>
        <translation>The bench has one coefficient per sheath metal: 0.32 for lead, 0.12 for steel and 0.012 for aluminium; these are not the screening factors of the first part.</translation>
    </message>
    <message>
        <source>Какой подверженный кабель при том же U вых даёт то же U об, что МКТАБ-4?</source>
        <translation>Which affected cable gives the same U sh as МКТАБ-4 at the same U out?</translation>
    </message>
    <message>
        <source>МКСАШп-4Х4, симметричный кабель без брони</source>
        <translation>МКСАШп-4Х4, a balanced cable without armour</translation>
    </message>
    <message>
        <source>МКТСБ-4, коаксиальный кабель с бронёй, как МКТАБ-4</source>
        <translation>МКТСБ-4, a coaxial cable with armour, like МКТАБ-4</translation>
    </message>
    <message>
        <source>МКССтШп-4Х4, симметричный кабель без брони</source>
        <translation>МКССтШп-4Х4, a balanced cable without armour</translation>
    </message>
    <message>
        <source>ТГ-30Х2Х0.5, телефонный кабель без брони</source>
        <translation>ТГ-30Х2Х0.5, a telephone cable without armour</translation>
    </message>
    <message>
        <source>У МКТАБ-4 и МКСАШп-4Х4 оболочки алюминиевые, а все кабели с оболочкой из одного металла дают одно U об, хотя их КЗД в первой части различаются.</source>
        <translation>МКТАБ-4 and МКСАШп-4Х4 both have aluminium sheaths, and all cables with a sheath of one metal give the same U sh, although their screening factors in the first part differ.</translation>
    </message>
    <message>
        <source>Во сколько раз при одном и том же U вых напряжение на свинцовой оболочке больше, чем на алюминиевой?</source>
        <translation>At one and the same U out, how many times higher is the voltage on a lead sheath than on an aluminium one?</translation>
    </message>
    <message>
        <source>U об = k · U вых, и отношение равно 0,32 / 0,012 ≈ 26,7: примерно в 27 раз.</source>
        <translation>U sh = k · U out, and the ratio is 0.32 / 0.012 ≈ 26.7: about 27 times.</translation>
    </message>
    <message>
        <source>В каком порядке выполняют измерение в первой части?</source>
        <translation>In which order is a measurement of the first part done?</translation>
    </message>
    <message>
        <source>«Ввести частоты», пять частот по одной, марка кабеля, «Измерить»</source>
        <translation>“Frequencies…”, five frequencies one at a time, the cable type, “Measure”</translation>
    </message>
    <message>
        <source>Марка кабеля, «Измерить», затем «Ввести частоты»</source>
        <translation>The cable type, “Measure”, then “Frequencies…”</translation>
    </message>
    <message>
        <source>«Ввести частоты», одна частота, «Измерить» — и так пять раз</source>
        <translation>“Frequencies…”, one frequency, “Measure”, and so five times</translation>
    </message>
    <message>
        <source>«Ввести частоты», пять частот, «Измерить», затем марка кабеля</source>
        <translation>“Frequencies…”, five frequencies, “Measure”, then the cable type</translation>
    </message>
    <message>
        <source>Список «Марка кабеля» доступен после пятой частоты, а «Измерить» — когда введены пять частот и выбран кабель.</source>
        <translation>The list “Cable type” can be used after the fifth frequency, and “Measure” once five frequencies are entered and a cable is chosen.</translation>
    </message>
    <message>
        <source>Какие частоты принимает окошко ввода первой части?</source>
        <translation>Which frequencies does the entry window of the first part accept?</translation>
    </message>
    <message>
        <source>Целые числа от 50 до 1000 Гц, в любом порядке, и повторять можно</source>
        <translation>Whole numbers from 50 to 1000 Hz, in any order, repeats allowed</translation>
    </message>
    <message>
        <source>Только частоты таблицы: 50, 80, 100, 200, 300, 400, 500 и 1000 Гц</source>
        <translation>Only the table&apos;s frequencies: 50, 80, 100, 200, 300, 400, 500 and 1000 Hz</translation>
    </message>
    <message>
        <source>Любые числа от 0 до 1000 Гц, и дробные</source>
        <translation>Any numbers from 0 to 1000 Hz, fractions too</translation>
    </message>
    <message>
        <source>Целые числа от 50 до 500 Гц, по возрастанию</source>
        <translation>Whole numbers from 50 to 500 Hz, in rising order</translation>
    </message>
    <message>
        <source>Частота — целое число герц от 50 до 1000; между частотами таблицы программа интерполирует, а порядок и повторы не важны.</source>
        <translation>A frequency is a whole number of hertz from 50 to 1000; between the table&apos;s frequencies the program interpolates, and order and repeats do not matter.</translation>
    </message>
    <message>
        <source>Какие напряжения генератора принимает окошко ввода второй части?</source>
        <translation>Which generator voltages does the entry window of the second part accept?</translation>
    </message>
    <message>
        <source>Целые числа от 5 до 25 В</source>
        <translation>Whole numbers from 5 to 25 V</translation>
    </message>
    <message>
        <source>Любые числа от 0 до 25 В, и дробные</source>
        <translation>Any numbers from 0 to 25 V, fractions too</translation>
    </message>
    <message>
        <source>Целые числа от 5 до 250 В</source>
        <translation>Whole numbers from 5 to 250 V</translation>
    </message>
    <message>
        <source>Только 5, 10, 15, 20 и 25 В</source>
        <translation>Only 5, 10, 15, 20 and 25 V</translation>
    </message>
    <message>
        <source>Напряжение генератора — целое число вольт от 5 до 25; иначе программа сообщает «Напряжение должно быть не меньше 5 В и не больше 25 В».</source>
        <translation>A generator voltage is a whole number of volts from 5 to 25; otherwise the program says “The voltage must be at least 5 V and at most 25 V”.</translation>
    </message>
    <message>
        <source>В окошке ввода частоты набрано 1200 и нажато «Ввести». Что сделает программа?</source>
        <translation>In the frequency entry window 1200 is typed and “Enter” pressed. What does the program do?</translation>
    </message>
    <message>
        <source>Сообщит «Частота должна быть не меньше 50 Гц и не больше 1000 Гц» и не примет значение; его можно исправить и ввести снова</source>
        <translation>It says “The frequency must be at least 50 Hz and at most 1000 Hz” and does not accept the value; it can be corrected and entered again</translation>
    </message>
    <message>
        <source>Примет 1000 Гц — ближайшую допустимую частоту</source>
        <translation>It takes 1000 Hz, the nearest frequency allowed</translation>
    </message>
    <message>
        <source>Примет 1200 Гц и покажет КЗД для 1000 Гц</source>
        <translation>It takes 1200 Hz and shows the screening factor for 1000 Hz</translation>
    </message>
    <message>
        <source>Закроет окошко и забудет уже введённые частоты</source>
        <translation>It closes the window and forgets the frequencies already entered</translation>
    </message>
    <message>
        <source>Значение вне диапазона не принимается; уже введённые частоты остаются, и окошко ждёт исправленное значение.</source>
        <translation>A value outside the range is not accepted; the frequencies already entered stay, and the window waits for a corrected value.</translation>
    </message>
    <message>
        <source>В окошке ввода частоты набрано 75,5 и нажато «Ввести». Что ответит программа?</source>
        <translation>In the frequency entry window 75.5 is typed and “Enter” pressed. What does the program answer?</translation>
    </message>
    <message>
        <source>«&apos;75,5&apos; is not a valid integer value.»: это не целое число, значение не принято</source>
        <translation>“&apos;75.5&apos; is not a valid integer value.”: it is not a whole number, the value is not accepted</translation>
    </message>
    <message>
        <source>Округлит до 76 Гц и примет</source>
        <translation>It rounds it to 76 Hz and accepts it</translation>
    </message>
    <message>
        <source>Отбросит дробную часть и примет 75 Гц</source>
        <translation>It drops the fraction and accepts 75 Hz</translation>
    </message>
    <message>
        <source>«Частота должна быть не меньше 50 Гц и не больше 1000 Гц»</source>
        <translation>“The frequency must be at least 50 Hz and at most 1000 Hz”</translation>
    </message>
    <message>
        <source>Частота — целое число; на дробь, буквы, пустое поле или пробел после числа программа отвечает по-английски: «&apos;…&apos; is not a valid integer value.»</source>
        <translation>A frequency is a whole number; to a fraction, letters, an empty field or a space after the number the program answers “&apos;…&apos; is not a valid integer value.”</translation>
    </message>
    <message>
        <source>Что делает кнопка «Сброс»?</source>
        <translation>What does the button “Reset” do?</translation>
    </message>
    <message>
        <source>Очищает таблицы результатов и марки кабелей обеих частей, графики и протокол и забывает частоты; напряжения второй части остаются</source>
        <translation>It clears the results tables and the cable types of both parts, the charts and the protocol, and forgets the frequencies; the voltages of the second part stay</translation>
    </message>
    <message>
        <source>Очищает только таблицу первой части, а частоты оставляет</source>
        <translation>It clears only the table of the first part and keeps the frequencies</translation>
    </message>
    <message>
        <source>Забывает и частоты, и напряжения и возвращает к заставке</source>
        <translation>It forgets both the frequencies and the voltages and returns to the start screen</translation>
    </message>
    <message>
        <source>Удаляет только последнее измерение</source>
        <translation>It removes only the last measurement</translation>
    </message>
    <message>
        <source>После «Сброса» можно ввести новые частоты; пять напряжений второй части остаются, и «Измерить» во второй части измеряет с ними.</source>
        <translation>After “Reset” new frequencies can be entered; the five voltages of the second part stay, and “Measure” in the second part measures with them.</translation>
    </message>
    <message>
        <source>Частоты введены, кабель измерен. Как ввести другие частоты?</source>
        <translation>The frequencies are entered and a cable measured. How are other frequencies entered?</translation>
    </message>
    <message>
        <source>Нажать «Сброс», затем снова «Ввести частоты»</source>
        <translation>Press “Reset”, then “Frequencies…” again</translation>
    </message>
    <message>
        <source>Снова нажать «Ввести частоты»: прежние частоты заменятся</source>
        <translation>Press “Frequencies…” again: the earlier frequencies are replaced</translation>
    </message>
    <message>
        <source>Нажать «Отмена» в окошке ввода</source>
        <translation>Press “Cancel” in the entry window</translation>
    </message>
    <message>
        <source>Набрать новые частоты прямо в таблице результатов</source>
        <translation>Type the new frequencies straight into the results table</translation>
    </message>
    <message>
        <source>После пятой частоты кнопка «Ввести частоты» недоступна, и снова доступной её делает только «Сброс».</source>
        <translation>After the fifth frequency the button “Frequencies…” is unavailable, and only “Reset” makes it available again.</translation>
    </message>
    <message>
        <source>Пять напряжений второй части введены. Можно ли ввести другие?</source>
        <translation>The five voltages of the second part are entered. Can others be entered?</translation>
    </message>
    <message>
        <source>Нет: они остаются до конца работы, и «Сброс» их не меняет</source>
        <translation>No: they stay until the end of the work, and “Reset” does not change them</translation>
    </message>
    <message>
        <source>Да: нажать «Сброс», затем «Ввести напряжения»</source>
        <translation>Yes: press “Reset”, then “Voltages…”</translation>
    </message>
    <message>
        <source>Да: снова нажать «Ввести напряжения»</source>
        <translation>Yes: press “Voltages…” again</translation>
    </message>
    <message>
        <source>Да: вернуться в первую часть и снова перейти во вторую</source>
        <translation>Yes: go back to the first part and on to the second again</translation>
    </message>
    <message>
        <source>После пятого напряжения кнопка «Ввести напряжения» недоступна до конца работы; снова доступной её делает только «Отмена», пока напряжения ещё вводятся.</source>
        <translation>After the fifth voltage the button “Voltages…” is unavailable until the end of the work; only “Cancel”, while the voltages are still being entered, makes it available again.</translation>
    </message>
    <message>
        <source>В таблице стенда КЗД кабеля МКСБ-4Х4 — 0,67 при 100 Гц и 0,55 при 200 Гц. Какой КЗД покажет программа при 150 Гц?</source>
        <translation>In the bench&apos;s table the screening factor of МКСБ-4Х4 is 0.67 at 100 Hz and 0.55 at 200 Hz. What screening factor does the program show at 150 Hz?</translation>
    </message>
    <message>
        <source>До 500 Гц программа соединяет значения таблицы отрезками прямых: посередине между 0,67 и 0,55 — 0,61.</source>
        <translation>Up to 500 Hz the program joins the table&apos;s values with straight lines: halfway between 0.67 and 0.55 lies 0.61.</translation>
    </message>
    <message>
        <source>В таблице стенда КЗД кабеля МКТАБ-4 — 0,14 при 500 Гц и 0,1 при 1000 Гц. Какой КЗД покажет программа при 700 Гц?</source>
        <translation>In the bench&apos;s table the screening factor of МКТАБ-4 is 0.14 at 500 Hz and 0.1 at 1000 Hz. What screening factor does the program show at 700 Hz?</translation>
    </message>
    <message>
        <source>От 501 до 1000 Гц программа не интерполирует: на любой частоте этой полосы она показывает значение для 1000 Гц.</source>
        <translation>From 501 to 1000 Hz the program does not interpolate: at any frequency of this band it shows the value for 1000 Hz.</translation>
    </message>
    <message>
        <source>Программа показала КЗД кабеля МКТАБ-4 при 300 Гц: 0,06. Каково затухание экранирования aэ в децибелах, с точностью до сотых, как в протоколе?</source>
        <translation>The program has shown the screening factor of МКТАБ-4 at 300 Hz: 0.06. What is the screening attenuation in decibels, to two decimals as in the protocol?</translation>
    </message>
    <message>
        <source>aэ = 20 lg (1 / S) = 20 lg (1 / 0,06) ≈ 24,44 дБ.</source>
        <translation>a = 20 lg (1 / S) = 20 lg (1 / 0.06) ≈ 24.44 dB.</translation>
    </message>
    <message>
        <source>Подверженный кабель — МКССтШп-7Х4, U вых = 15 В. Какое U об покажет программа?</source>
        <translation>The affected cable is МКССтШп-7Х4, U out = 15 V. What U sh does the program show?</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Оболочка МКССтШп-7Х4 стальная, k = 0,12: U об = 0,12 · 15 = 1,8 В.</source>
        <translation>The sheath of МКССтШп-7Х4 is steel, k = 0.12: U sh = 0.12 · 15 = 1.8 V.</translation>
    </message>
    <message>
        <source>Подверженный кабель — МКТАБ-4, влияющий — МКСБ-4Х4, U вых = 20 В. Какое U об покажет программа?</source>
        <translation>The affected cable is МКТАБ-4, the influencing one МКСБ-4Х4, U out = 20 V. What U sh does the program show?</translation>
    </message>
    <message>
        <source>U об зависит только от подверженного кабеля: оболочка МКТАБ-4 алюминиевая, k = 0,012, и U об = 0,012 · 20 = 0,24 В.</source>
        <translation>U sh depends only on the affected cable: the sheath of МКТАБ-4 is aluminium, k = 0.012, and U sh = 0.012 · 20 = 0.24 V.</translation>
    </message>
    <message>
        <source>Во второй части при U вых = 10 В программа показала U об = 3,2 В. Какая оболочка у подверженного кабеля?</source>
        <translation>In the second part, at U out = 10 V the program has shown U sh = 3.2 V. What sheath does the affected cable have?</translation>
    </message>
    <message>
        <source>Свинцовая</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>Стальная</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>Алюминиевая</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>По U об не сказать: нужно знать ещё влияющий кабель</source>
        <translation>U sh cannot tell: the influencing cable is needed too</translation>
    </message>
    <message>
        <source>U об / U вых = 3,2 / 10 = 0,32 — коэффициент свинцовой оболочки (у стальной 0,12, у алюминиевой 0,012).</source>
        <translation>U sh / U out = 3.2 / 10 = 0.32, the coefficient of a lead sheath (steel has 0.12, aluminium 0.012).</translation>
    </message>
</context>
<context>
    <name>AdmissionDialog</name>
    <message>
        <source>Ответ — число, введите его и нажмите Enter.</source>
        <translation>The answer is a number: type it and press Enter.</translation>
    </message>
    <message>
        <source>Вариантов ответа: %1, выбор — стрелками, ответ — Enter.</source>
        <translation>%1 choices: choose with the arrow keys, answer with Enter.</translation>
    </message>
    <message>
        <source>Проходной балл — %1 из %2</source>
        <translation>Pass mark: %1 of %2</translation>
    </message>
    <message>
        <source>Вопрос %1 из %2</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message>
        <source>Итог попытки %1</source>
        <translation>Result of attempt %1</translation>
    </message>
    <message>
        <source>%1 из %2: допуск пройден.</source>
        <translation>%1 of %2: admitted to the bench.</translation>
    </message>
    <message>
        <source>%1 из %2: допуск не пройден.</source>
        <translation>%1 of %2: not admitted yet.</translation>
    </message>
    <message>
        <source>Ответ, %1</source>
        <translation>Answer, %1</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Верно.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Неверно.</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>F1 — справка</source>
        <translation>F1: the help</translation>
    </message>
    <message>
        <source>F1 — справка: «%1»</source>
        <translation>F1: the help, “%1”</translation>
    </message>
    <message>
        <source>Правильный ответ: %1.</source>
        <translation>The right answer: %1.</translation>
    </message>
    <message>
        <source>Ошибок нет.</source>
        <translation>No wrong answers.</translation>
    </message>
    <message>
        <source>Неверные ответы — на вопросы:</source>
        <translation>Wrong answers to the questions:</translation>
    </message>
    <message>
        <source>Допуск к работе</source>
        <translation>Admission to the bench</translation>
    </message>
    <message>
        <source>&amp;Ответить</source>
        <translation>&amp;Answer</translation>
    </message>
    <message>
        <source>&amp;Далее</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Пройти ещё раз</source>
        <translation>&amp;Try again</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Ответ не выбран. Выберите его стрелками вверх и вниз, затем нажмите Enter.</source>
        <translation>No answer was chosen. Choose one with the Up and Down arrow keys, then press Enter.</translation>
    </message>
    <message>
        <source>&amp;Ваш ответ:</source>
        <translation>&amp;Your answer:</translation>
    </message>
    <message>
        <source>%1 — выбрано</source>
        <translation>%1 — chosen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>ЛАБОРАТОРНАЯ РАБОТА</source>
        <translation>LABORATORY WORK</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>lab14: неизвестный параметр «%1»</source>
        <translation>lab14: unknown option “%1”</translation>
    </message>
    <message>
        <source>lab14: язык «%1» неизвестен: en или ru</source>
        <translation>lab14: unknown language “%1”: en or ru</translation>
    </message>
    <message>
        <source>lab14: после «%1» нужно значение</source>
        <translation>lab14: “%1” needs a value</translation>
    </message>
    <message>
        <source>lab14: после «%1» нужны файлы протоколов или папки с ними</source>
        <translation>lab14: “%1” needs protocol files or folders of them</translation>
    </message>
    <message>
        <source>lab14: после «%1» нужен один файл PDF</source>
        <translation>lab14: “%1” needs one PDF file</translation>
    </message>
    <message>
        <source>lab14: «%1» — второе действие; за один запуск — одно</source>
        <translation>lab14: “%1” is a second action; one run does one</translation>
    </message>
    <message>
        <source>lab14: «%1» — не к чему: сначала --check, --variant-cards или --answer-key</source>
        <translation>lab14: “%1” belongs to nothing: first --check, --variant-cards or --answer-key</translation>
    </message>
    <message>
        <source>Использование:
  lab14                               окна лабораторной работы
  lab14 --check ФАЙЛ|ПАПКА…           проверка протоколов: таблица на стандартный вывод
  lab14 --variant-cards ФАЙЛ.pdf      сохранить карточки вариантов
  lab14 --answer-key ФАЙЛ.pdf         сохранить ключ ответов
Параметры:
  --lang en|ru                        язык таблицы, документов и сообщений (ru, если не указан)
  --help                              эта справка
Код завершения --check: 0 — все протоколы в порядке, 1 — какой-то не в порядке, 2 — какой-то файл не удалось проверить. Неверная командная строка — код 2.
</source>
        <translation>Usage:
  lab14                               the windows of the laboratory work
  lab14 --check FILE|FOLDER…          check protocols: the table on standard output
  lab14 --variant-cards FILE.pdf      save the variant cards
  lab14 --answer-key FILE.pdf         save the answer key
Options:
  --lang en|ru                        the language of the table, the documents and the messages (ru unless given)
  --help                              this help
Exit status of --check: 0 every protocol is OK, 1 one is not OK, 2 a file could not be checked. A wrong command line: status 2.
</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>Введите %1-ое значение</source>
        <translation>Enter value %1</translation>
    </message>
    <message>
        <source>&amp;Ввести</source>
        <translation>&amp;Enter</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Частота должна быть не меньше 50 Гц и не больше 1000 Гц</source>
        <translation>The frequency must be at least 50 Hz and at most 1000 Hz</translation>
    </message>
    <message>
        <source>Частоты введены</source>
        <translation>Frequencies entered</translation>
    </message>
    <message>
        <source>Напряжение должно быть не меньше 5 В и не больше 25 В</source>
        <translation>The voltage must be at least 5 V and at most 25 V</translation>
    </message>
    <message>
        <source>Напряжения введены</source>
        <translation>Voltages entered</translation>
    </message>
</context>
<context>
    <name>ExerciseForm</name>
    <message>
        <source>Выберите марку кабеля из списка</source>
        <translation>Choose a cable type from the list</translation>
    </message>
    <message>
        <source>Результаты измерения очищены</source>
        <translation>Measurement results cleared</translation>
    </message>
    <message>
        <source>Лабораторная работа №14 (Часть I)</source>
        <translation>Laboratory work No. 14 (Part I)</translation>
    </message>
    <message>
        <source>Марка кабеля</source>
        <translation>Cable type</translation>
    </message>
    <message>
        <source>&amp;Ввести частоты</source>
        <translation>&amp;Frequencies…</translation>
    </message>
    <message>
        <source>&amp;Сброс</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Измерить</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;2 часть</source>
        <translation>&amp;Part 2</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Часть II</source>
        <translation>Part II</translation>
    </message>
    <message>
        <source>влияющий</source>
        <translation>influencing</translation>
    </message>
    <message>
        <source>подверженный</source>
        <translation>affected</translation>
    </message>
    <message>
        <source>Напряжения на выходе генератора и оболочки, B</source>
        <extracomment>The last letter is a Latin B, as the window has always shown it; the screen reader hears the label&apos;s accessible name, with the unit&apos;s letter.</extracomment>
        <translation>Generator output and sheath voltages, V</translation>
    </message>
    <message>
        <source>Напряжения на выходе генератора и оболочки, В</source>
        <translation>Generator output and sheath voltages, V</translation>
    </message>
    <message>
        <source>&amp;Ввести напряжения</source>
        <translation>&amp;Voltages…</translation>
    </message>
    <message>
        <source>&amp;Возврат к 1 части</source>
        <translation>&amp;Back to Part 1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Порядок работы, кнопки, клавиши, сообщения программы, теория и схемы измерения, отчёт и контрольные вопросы. H и Shift+H — следующий и предыдущий заголовок, Escape — закрыть справку</source>
        <translation>The order of work, the buttons, the keys, the program&apos;s messages, the theory and the measurement circuits, the report and the control questions. H and Shift+H — the next and the previous heading, Escape — close the help</translation>
    </message>
    <message>
        <source>Ниже заголовков нет</source>
        <translation>No headings below</translation>
    </message>
    <message>
        <source>Выше заголовков нет</source>
        <translation>No headings above</translation>
    </message>
    <message>
        <source>%1, заголовок уровня %2</source>
        <translation>%1, heading level %2</translation>
    </message>
</context>
<context>
    <name>LabSession</name>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Your variant: %1</translation>
    </message>
    <message>
        <source>Значения вводите сами, как обычно, в окошках ввода. В протоколе каждое заданное будет отмечено: измерено ли оно так, как задано.</source>
        <translation>Enter the values yourself, as usual, in the entry windows. The protocol will mark each assigned item: whether it was measured as assigned.</translation>
    </message>
    <message>
        <source>Вариант %1. %2</source>
        <translation>Variant %1. %2</translation>
    </message>
    <message>
        <source>Студент записан</source>
        <translation>Student recorded</translation>
    </message>
</context>
<context>
    <name>ProtocolCheckWindow</name>
    <message>
        <source>Проверка протоколов</source>
        <translation>Protocol check</translation>
    </message>
    <message>
        <source>Выберите протоколы группы — файлы PDF, которые сохранила программа, — или папку с ними. Каждый протокол проверяется сразу: вариант, данные и копии.</source>
        <translation>Choose a group’s protocols, the PDF files the program saved, or a folder of them. Each protocol is checked at once: its variant, its data and copies.</translation>
    </message>
    <message>
        <source>Выбрать &amp;файлы…</source>
        <translation>Choose &amp;files…</translation>
    </message>
    <message>
        <source>Выбрать &amp;папку…</source>
        <translation>Choose f&amp;older…</translation>
    </message>
    <message>
        <source>&amp;Копировать таблицу</source>
        <translation>&amp;Copy table</translation>
    </message>
    <message>
        <source>&amp;Сохранить в PDF…</source>
        <translation>&amp;Save as PDF…</translation>
    </message>
    <message>
        <source>Карточки &amp;вариантов…</source>
        <translation>&amp;Variant cards…</translation>
    </message>
    <message>
        <source>Ключ &amp;ответов…</source>
        <translation>Answer &amp;key…</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Проверка показывает, что значения — те, что даёт установка при записанных в протоколе вводах и кабелях, и что данные не правили по частям. Кто измерял, она не доказывает: протокол, у которого правили только видимый текст, виден здесь со своими данными — сверяйте распечатку с таблицей.</source>
        <translation>The check shows that the values are those the bench gives for the inputs and cables the protocol records, and that its data was not edited in part. It does not prove who measured: a protocol whose visible text alone was edited shows here with its data, so compare the printout with the table.</translation>
    </message>
    <message>
        <source>Протоколы не выбраны.</source>
        <translation>No protocols chosen.</translation>
    </message>
    <message>
        <source>Протоколы для проверки</source>
        <translation>Protocols to check</translation>
    </message>
    <message>
        <source>Протоколы PDF (*.pdf)</source>
        <translation>PDF protocols (*.pdf)</translation>
    </message>
    <message>
        <source>Папка с протоколами</source>
        <translation>Folder of protocols</translation>
    </message>
    <message>
        <source>Нечего копировать: протоколы не выбраны</source>
        <translation>Nothing to copy: no protocols chosen</translation>
    </message>
    <message>
        <source>Таблица скопирована</source>
        <translation>Table copied</translation>
    </message>
    <message>
        <source>Нечего сохранять: протоколы не выбраны</source>
        <translation>Nothing to save: no protocols chosen</translation>
    </message>
    <message>
        <source>Проверка протоколов…</source>
        <translation>Protocol check…</translation>
    </message>
</context>
<context>
    <name>ResultsMenu</name>
    <message>
        <source>Нечего копировать: результатов измерения нет</source>
        <translation>Nothing to copy: there are no measurement results</translation>
    </message>
    <message>
        <source>Правая кнопка мыши: «Копировать таблицу» (Ctrl+C), «Копировать все измерения» (Ctrl+Shift+C) и «График…» (Ctrl+G)</source>
        <translation>Right mouse button: “Copy table” (Ctrl+C), “Copy all measurements” (Ctrl+Shift+C) and “Chart…” (Ctrl+G)</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Копировать все измерения</source>
        <translation>Copy all measurements</translation>
    </message>
    <message>
        <source>График…</source>
        <translation>Chart…</translation>
    </message>
    <message>
        <source>Студент и вариант…</source>
        <translation>Student and variant…</translation>
    </message>
    <message>
        <source>Печать протокола…</source>
        <translation>Print protocol…</translation>
    </message>
    <message>
        <source>Сохранить протокол в PDF…</source>
        <translation>Save protocol as PDF…</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Таблица скопирована</source>
        <translation>Table copied</translation>
    </message>
    <message>
        <source>Все измерения скопированы</source>
        <translation>All measurements copied</translation>
    </message>
    <message>
        <source>Допуск к работе…</source>
        <translation>Admission to the bench…</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>не указано имя файла</source>
        <translation>no file name is given</translation>
    </message>
    <message>
        <source>в имени файла нельзя использовать знаки &lt; &gt; : &quot; / \ | ? *</source>
        <translation>a file name cannot contain the signs &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>имя файла не может кончаться точкой или пробелом</source>
        <translation>a file name cannot end with a dot or a space</translation>
    </message>
    <message>
        <source>имя «%1» занято системой Windows, выберите другое</source>
        <translation>the name “%1” is reserved by Windows, choose another one</translation>
    </message>
    <message>
        <source>диска %1 нет</source>
        <translation>there is no drive %1</translation>
    </message>
    <message>
        <source>слишком длинный путь к файлу</source>
        <translation>the path to the file is too long</translation>
    </message>
    <message>
        <source>в пути «%1» ссылки ведут по кругу</source>
        <translation>links go round in a circle in the path “%1”</translation>
    </message>
    <message>
        <source>нет доступа к папке «%1»</source>
        <translation>no access to the folder “%1”</translation>
    </message>
    <message>
        <source>папка «%1» не существует</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>«%1» — не папка</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>под этим именем уже есть папка</source>
        <translation>there is a folder of this name already</translation>
    </message>
    <message>
        <source>под этим именем ссылка, которая ведёт по кругу</source>
        <translation>this name is a link that goes round in a circle</translation>
    </message>
    <message>
        <source>под этим именем уже есть устройство</source>
        <translation>there is a device of this name already</translation>
    </message>
    <message>
        <source>под этим именем уже есть канал (FIFO)</source>
        <translation>there is a pipe (FIFO) of this name already</translation>
    </message>
    <message>
        <source>под этим именем уже есть сокет</source>
        <translation>there is a socket of this name already</translation>
    </message>
    <message>
        <source>под этим именем уже есть не обычный файл</source>
        <translation>there is something other than a regular file of this name already</translation>
    </message>
    <message>
        <source>на диске не хватает места</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>диск защищён от записи</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>диск не готов</source>
        <translation>the disk is not ready</translation>
    </message>
    <message>
        <source>файл открыт в другой программе</source>
        <translation>the file is open in another program</translation>
    </message>
    <message>
        <source>файл занят другой программой</source>
        <translation>the file is in use by another program</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>недопустимое имя файла</source>
        <translation>the file name is not allowed</translation>
    </message>
    <message>
        <source>сетевая папка недоступна</source>
        <translation>the network folder cannot be reached</translation>
    </message>
    <message>
        <source>ошибка записи на диск</source>
        <translation>an error in writing to the disk</translation>
    </message>
    <message>
        <source>файл слишком велик для этого диска</source>
        <translation>the file is too large for this disk</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>файл «%1» доступен только для чтения</source>
        <translation>the file “%1” is read-only</translation>
    </message>
    <message>
        <source>в папку «%1» нельзя записывать</source>
        <translation>the folder “%1” cannot be written to</translation>
    </message>
    <message>
        <source>файл не удалось создать</source>
        <translation>the file could not be created</translation>
    </message>
    <message>
        <source>не удалось записать файл</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>Диск</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ярлык</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Файл %1</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>недопустимое имя файла «%1»</source>
        <translation>the file name “%1” is not allowed</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Windows не смогла открыть окно</source>
        <translation>Windows could not open the window</translation>
    </message>
    <message>
        <source>сбой системного окна сохранения</source>
        <translation>the system&apos;s save window failed</translation>
    </message>
    <message>
        <source>Ошибка окна сохранения файла: %1 (код 0x%2)</source>
        <translation>Error of the save window: %1 (code 0x%2)</translation>
    </message>
    <message>
        <source>&amp;Папка:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>&amp;Тип файла:</source>
        <translation>File &amp;type:</translation>
    </message>
    <message>
        <source>Файл «%1» уже есть. Заменить его?</source>
        <translation>The file “%1” exists already. Replace it?</translation>
    </message>
    <message>
        <source>Замена файла</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>%1 в папке «%2»: %3</source>
        <translation>%1 in the folder “%2”: %3</translation>
    </message>
    <message>
        <source>права доступа к файлу «%1» не удалось сохранить</source>
        <translation>the permissions of the file “%1” could not be kept</translation>
    </message>
    <message>
        <source>папку «%1» переместили или удалили во время записи</source>
        <translation>the folder “%1” was moved or deleted during the write</translation>
    </message>
    <message>
        <source>временный файл «%1» подменили во время записи</source>
        <translation>the temporary file “%1” was replaced during the write</translation>
    </message>
    <message>
        <source>файл «%1» принадлежит другому пользователю</source>
        <translation>the file “%1” belongs to another user</translation>
    </message>
    <message>
        <source>файл «%1» принадлежит группе, в которую вы не входите</source>
        <translation>the file “%1” belongs to a group you are not a member of</translation>
    </message>
    <message>
        <source>Папка: %1</source>
        <translation>Folder: %1</translation>
    </message>
</context>
<context>
    <name>StudentDialog</name>
    <message>
        <source>Номер варианта — целое число от 1 до 30. Если варианта нет, оставьте поле «Вариант» пустым.</source>
        <translation>The variant number is a whole number from 1 to 30. If there is no variant, leave the field “Variant” empty.</translation>
    </message>
    <message>
        <source>Студент и вариант</source>
        <translation>Student and variant</translation>
    </message>
    <message>
        <source>&amp;Ф.И.О.:</source>
        <translation>&amp;Full name:</translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>&amp;Вариант:</source>
        <translation>&amp;Variant:</translation>
    </message>
    <message>
        <source>Ф.И.О.</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>от 1 до 30 или пусто</source>
        <translation>1 to 30, or empty</translation>
    </message>
    <message>
        <source>&amp;Принять</source>
        <translation>&amp;Accept</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Вариант не указан: измеряйте то, что задаст преподаватель.</source>
        <translation>No variant given: measure what the instructor assigns.</translation>
    </message>
    <message>
        <source>Варианта «%1» нет: номер варианта — от 1 до 30.</source>
        <translation>There is no variant “%1”: a variant number is from 1 to 30.</translation>
    </message>
    <message>
        <source>Вариант %1. %2</source>
        <translation>Variant %1. %2</translation>
    </message>
    <message>
        <source>Вставлено не всё: в поле «%1» не больше %2 знаков.</source>
        <translation>Not all of it went in: the field “%1” takes at most %2 characters.</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Лабораторная работа №14</source>
        <translation>Laboratory work No. 14</translation>
    </message>
    <message>
        <source>Исследование экранирующих характеристик</source>
        <translation>A study of the screening characteristics</translation>
    </message>
    <message>
        <source>оболочек и экранов кабелей связи</source>
        <translation>of cable sheaths and screens</translation>
    </message>
    <message>
        <source>НАЧАТЬ ВЫПОЛНЕНИЕ ЛАБОРАТОРНОЙ РАБОТЫ?</source>
        <translation>START THE LABORATORY WORK?</translation>
    </message>
</context>
<context>
    <name>report::Chart</name>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1 (влияющий %2)</source>
        <translation>%1 (influencing %2)</translation>
    </message>
    <message>
        <source>при %1 %2</source>
        <translation>at %1 %2</translation>
    </message>
    <message>
        <source>%1: измерений пока нет</source>
        <translation>%1: nothing measured yet</translation>
    </message>
    <message>
        <source>во всех точках</source>
        <translation>at all points</translation>
    </message>
    <message>
        <source>Совпадают %1: %2</source>
        <translation>Coinciding %1: %2</translation>
    </message>
    <message>
        <source>. %1 совпадает с %2</source>
        <translation>. %1 it coincides with %2</translation>
    </message>
    <message>
        <source>подверженный %1, влияющий %2</source>
        <translation>affected %1, influencing %2</translation>
    </message>
</context>
<context>
    <name>report::ChartWindow</name>
    <message>
        <source>Логарифмическая шкала частот</source>
        <translation>Logarithmic frequency scale</translation>
    </message>
    <message>
        <source>Линейная шкала частот</source>
        <translation>Linear frequency scale</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Изображение сохранено</source>
        <translation>Image saved</translation>
    </message>
    <message>
        <source>изображение не удалось построить</source>
        <translation>the image could not be made</translation>
    </message>
    <message>
        <source>Не удалось сохранить изображение в файл «%1»: %2.</source>
        <translation>Could not save the image to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Сохранить изображение…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Копировать изображение</source>
        <translation>Copy image</translation>
    </message>
</context>
<context>
    <name>report::Part</name>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>     КЗД</source>
        <translation>     S</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Результаты измерения КЗД</source>
        <translation>Screening factor measurement results</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>График КЗД — Часть I</source>
        <translation>Screening factor chart — Part I</translation>
    </message>
    <message>
        <source>КЗД в зависимости от частоты</source>
        <translation>Screening factor against frequency</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <source>КЗД</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Часть I. Коэффициент защитного действия (КЗД)</source>
        <translation>Part I. The screening factor S</translation>
    </message>
    <message>
        <source>Часть I: частоты %1 Гц; кабели %2.</source>
        <translation>Part I: frequencies %1 Hz; cables %2.</translation>
    </message>
    <message>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <source>Кабель</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>частота %1 Гц: не измерено</source>
        <translation>frequency %1 Hz: not measured</translation>
    </message>
    <message>
        <source>частота %1 Гц</source>
        <translation>frequency %1 Hz</translation>
    </message>
    <message>
        <source>кабель %1: не измерен</source>
        <translation>cable %1: not measured</translation>
    </message>
    <message>
        <source>кабель %1: измерен не при заданных частотах</source>
        <translation>cable %1: not measured at the assigned frequencies</translation>
    </message>
    <message>
        <source>кабель %1</source>
        <translation>cable %1</translation>
    </message>
    <message>
        <source>U вых, В</source>
        <translation>U out, V</translation>
    </message>
    <message>
        <source>U об, В</source>
        <translation>U sh, V</translation>
    </message>
    <message>
        <source> ,В</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Результаты измерения взаимного влияния между цепями</source>
        <translation>Measured mutual influence between circuits</translation>
    </message>
    <message>
        <source>График напряжения на оболочке — Часть II</source>
        <translation>Sheath voltage chart — Part II</translation>
    </message>
    <message>
        <source>Напряжение на оболочке в зависимости от напряжения генератора</source>
        <translation>Sheath voltage against generator voltage</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Часть II. Взаимное влияние между цепями</source>
        <translation>Part II. Mutual influence between circuits</translation>
    </message>
    <message>
        <source>Часть II: напряжения %1 В; пары кабелей: %2.</source>
        <translation>Part II: voltages %1 V; pairs of cables: %2.</translation>
    </message>
    <message>
        <source>напряжение %1 В: не измерено</source>
        <translation>voltage %1 V: not measured</translation>
    </message>
    <message>
        <source>напряжение %1 В</source>
        <translation>voltage %1 V</translation>
    </message>
    <message>
        <source>пара %1: не измерена</source>
        <translation>pair %1: not measured</translation>
    </message>
    <message>
        <source>пара %1: измерена не при заданных напряжениях</source>
        <translation>pair %1: not measured at the assigned voltages</translation>
    </message>
    <message>
        <source>пара %1</source>
        <translation>pair %1</translation>
    </message>
    <message>
        <source>Частоты: %1 Гц</source>
        <translation>Frequencies: %1 Hz</translation>
    </message>
    <message>
        <source>Кабели:</source>
        <translation>Cables:</translation>
    </message>
    <message>
        <source>Напряжения: %1 В</source>
        <translation>Voltages: %1 V</translation>
    </message>
    <message>
        <source>Пары кабелей:</source>
        <translation>Cable pairs:</translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Подверженный ← влияющий</source>
        <translation>Affected ← influencing</translation>
    </message>
    <message>
        <source>a&lt;sub&gt;э&lt;/sub&gt;, дБ</source>
        <extracomment>The screening attenuation in decibels; &lt;sub&gt; marks the subscript.</extracomment>
        <translation>a&lt;sub&gt;s&lt;/sub&gt;, dB</translation>
    </message>
    <message>
        <source>Схема измерения КЗД</source>
        <translation>Circuit for measuring the screening factor</translation>
    </message>
    <message>
        <source>Схема измерения влияния между цепями</source>
        <translation>Circuit for measuring the influence between circuits</translation>
    </message>
</context>
<context>
    <name>report::Pdf</name>
    <message>
        <source>в конце файла нет ссылки на таблицу объектов (startxref)</source>
        <translation>the end of the file does not point to its cross-reference table (startxref)</translation>
    </message>
    <message>
        <source>ссылка на таблицу объектов неверна</source>
        <translation>the pointer to the cross-reference table is wrong</translation>
    </message>
    <message>
        <source>таблицы объектов ссылаются друг на друга по кругу</source>
        <translation>the cross-reference tables point to each other in a circle</translation>
    </message>
    <message>
        <source>ссылки на объекты идут по кругу</source>
        <translation>the references to objects go round in a circle</translation>
    </message>
    <message>
        <source>поток объекта %1 лежит в потоке объектов</source>
        <translation>the stream of object %1 lies in an object stream</translation>
    </message>
    <message>
        <source>фильтр потока записан неверно</source>
        <translation>a stream’s filter is written wrongly</translation>
    </message>
    <message>
        <source>поток сжат фильтром %1</source>
        <translation>a stream is compressed with the filter %1</translation>
    </message>
    <message>
        <source>таблица объектов указана за концом файла</source>
        <translation>the cross-reference table is given past the end of the file</translation>
    </message>
    <message>
        <source>на месте таблицы объектов её нет</source>
        <translation>the cross-reference table is not where it is said to be</translation>
    </message>
    <message>
        <source>таблица объектов записана неверно</source>
        <translation>the cross-reference table is written wrongly</translation>
    </message>
    <message>
        <source>после таблицы объектов нет словаря trailer</source>
        <translation>the cross-reference table has no trailer dictionary after it</translation>
    </message>
    <message>
        <source>поток таблицы объектов записан неверно</source>
        <translation>the cross-reference stream is written wrongly</translation>
    </message>
    <message>
        <source>поток таблицы объектов короче, чем сказано</source>
        <translation>the cross-reference stream is shorter than it says</translation>
    </message>
    <message>
        <source>объект %1 указан за концом файла</source>
        <translation>object %1 is given past the end of the file</translation>
    </message>
    <message>
        <source>объекта %1 нет там, где его указывает таблица объектов</source>
        <translation>object %1 is not where the cross-reference table puts it</translation>
    </message>
    <message>
        <source>объект %1 записан неверно</source>
        <translation>object %1 is written wrongly</translation>
    </message>
    <message>
        <source>поток объекта %1 не закончен</source>
        <translation>the stream of object %1 does not end</translation>
    </message>
    <message>
        <source>потока объектов %1 нет</source>
        <translation>object stream %1 is missing</translation>
    </message>
    <message>
        <source>поток объектов %1 записан неверно</source>
        <translation>object stream %1 is written wrongly</translation>
    </message>
    <message>
        <source>объекта %1 нет в потоке объектов %2</source>
        <translation>object %1 is not in object stream %2</translation>
    </message>
    <message>
        <source>сжатый поток слишком велик</source>
        <translation>a compressed stream is too large</translation>
    </message>
    <message>
        <source>сжатый поток не распаковывается</source>
        <translation>a compressed stream does not decompress</translation>
    </message>
    <message>
        <source>сжатые потоки слишком велики</source>
        <translation>the compressed streams are too large</translation>
    </message>
    <message>
        <source>поток закодирован предсказателем %1</source>
        <translation>a stream is encoded with predictor %1</translation>
    </message>
    <message>
        <source>параметры потока записаны неверно</source>
        <translation>a stream’s parameters are written wrongly</translation>
    </message>
    <message>
        <source>поток закодирован неверно</source>
        <translation>a stream is encoded wrongly</translation>
    </message>
    <message>
        <source>файл зашифрован</source>
        <translation>the file is encrypted</translation>
    </message>
    <message>
        <source>в файле нет каталога документа</source>
        <translation>the file has no document catalogue</translation>
    </message>
    <message>
        <source>метаданные документа записаны неверно</source>
        <translation>the document’s metadata is written wrongly</translation>
    </message>
</context>
<context>
    <name>report::Protocol</name>
    <message>
        <source>Лабораторная работа №14</source>
        <translation>Laboratory work No. 14</translation>
    </message>
    <message>
        <source>Кабель: %1</source>
        <translation>Cable: %1</translation>
    </message>
    <message>
        <source>%1 Введено полностью (знаков: %2): %3</source>
        <translation>%1 Entered in full (%2 characters): %3</translation>
    </message>
    <message>
        <source>Как задано</source>
        <translation>As assigned</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Задание варианта %1</source>
        <translation>Assignment of variant %1</translation>
    </message>
    <message>
        <source>Вариант %1: соответствует варианту %1.</source>
        <translation>Variant %1: matches variant %1.</translation>
    </message>
    <message>
        <source>Вариант %1: не соответствует варианту %1.</source>
        <translation>Variant %1: does not match variant %1.</translation>
    </message>
    <message>
        <source>Не так, как задано: %1.</source>
        <translation>Not as assigned: %1.</translation>
    </message>
    <message>
        <source>Сверх задания измерено: %1.</source>
        <translation>Measured beyond the assignment: %1.</translation>
    </message>
    <message>
        <source>%1 — стр. %2 из %3</source>
        <translation>%1 — page %2 of %3</translation>
    </message>
    <message>
        <source>Ф.И.О. студента, группа:</source>
        <translation>Student&apos;s full name, group:</translation>
    </message>
    <message>
        <source>Ф.И.О. студента:</source>
        <translation>Student&apos;s full name:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>не выполнялась</source>
        <translation>not done</translation>
    </message>
    <message>
        <source>d MMMM yyyy &apos;г.,&apos; HH:mm</source>
        <extracomment>The format of a date and time, as QDateTime::toString reads it.</extracomment>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Дата и время: %1 (первое измерение — %2, последнее — %3)</source>
        <translation>Date and time: %1 (first measurement %2, last %3)</translation>
    </message>
    <message>
        <source>Дата и время: %1 (измерение — %2)</source>
        <translation>Date and time: %1 (measurement %2)</translation>
    </message>
    <message>
        <source>Дата и время: %1</source>
        <translation>Date and time: %1</translation>
    </message>
    <message>
        <source>Исследование экранирующих характеристик оболочек и экранов кабелей связи</source>
        <translation>A study of the screening characteristics of the sheaths and screens of communication cables</translation>
    </message>
    <message>
        <source>Программа «%1», версия %2</source>
        <translation>Program “%1”, version %2</translation>
    </message>
    <message>
        <source>Принтер не установлен. Установите принтер или сохраните протокол в PDF (Ctrl+S).</source>
        <translation>No printer is installed. Install a printer or save the protocol as PDF (Ctrl+S).</translation>
    </message>
    <message>
        <source>Не удалось сохранить протокол в файл «%1»: %2.</source>
        <translation>Could not save the protocol to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Протокол: %1</source>
        <translation>Protocol: %1</translation>
    </message>
    <message>
        <source>не указано имя файла</source>
        <translation>no file name is given</translation>
    </message>
    <message>
        <source>документ не удалось построить</source>
        <translation>the document could not be made</translation>
    </message>
    <message>
        <source>Протокол ЛР14.pdf</source>
        <translation>Lab14 protocol.pdf</translation>
    </message>
    <message>
        <source>Протокол ЛР14 %1.pdf</source>
        <translation>Lab14 protocol %1.pdf</translation>
    </message>
    <message>
        <source>Сохранить протокол в PDF</source>
        <translation>Save protocol as PDF</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Протокол сохранён</source>
        <translation>Protocol saved</translation>
    </message>
    <message>
        <source>Протокол ЛР14</source>
        <translation>Lab14 protocol</translation>
    </message>
    <message>
        <source>Печать протокола</source>
        <translation>Print protocol</translation>
    </message>
    <message>
        <source>Не удалось напечатать протокол на принтере %1.</source>
        <translation>Could not print the protocol on the printer %1.</translation>
    </message>
    <message>
        <source>Подверженный кабель: %1, влияющий кабель: %2</source>
        <translation>Affected cable: %1, influencing cable: %2</translation>
    </message>
    <message>
        <source>Выводы</source>
        <translation>Conclusions</translation>
    </message>
    <message>
        <source>Работу принял: ____________ (подпись, дата)</source>
        <translation>Work accepted by: ____________ (signature, date)</translation>
    </message>
    <message>
        <source>Допуск не проходился</source>
        <translation>Admission: not attempted</translation>
    </message>
    <message>
        <source>проходной балл — %1 из %2</source>
        <translation>pass mark %1 of %2</translation>
    </message>
    <message>
        <source>Допуск: %1 из %2 (попытка %3, %4; %5)</source>
        <translation>Admission: %1 of %2 (attempt %3, %4; %5)</translation>
    </message>
    <message>
        <source>Допуск не пройден: попыток — %1, лучший результат — %2 из %3 (%4)</source>
        <translation>Admission not passed (attempts: %1; the best result %2 of %3; %4)</translation>
    </message>
</context>
<context>
    <name>report::ProtocolCheck</name>
    <message>
        <source>не протокол ЛР14: это не файл PDF</source>
        <translation>not a Lab 14 protocol: not a PDF file</translation>
    </message>
    <message>
        <source>файл PDF повреждён: %1</source>
        <translation>the PDF file is damaged: %1</translation>
    </message>
    <message>
        <source>данные протокола не прочесть: файл пересохранён другой программой (%1)</source>
        <translation>the protocol’s data cannot be read: the file was saved again by another program (%1)</translation>
    </message>
    <message>
        <source>не протокол ЛР14 (%1)</source>
        <translation>not a Lab 14 protocol (%1)</translation>
    </message>
    <message>
        <source>данные протокола не найдены (файл пересохранён другой программой?)</source>
        <translation>the protocol’s data is not found (saved again by another program?)</translation>
    </message>
    <message>
        <source>не протокол ЛР14: данных протокола в файле нет</source>
        <translation>not a Lab 14 protocol: the file holds no protocol data</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Ф.И.О. не указаны</source>
        <translation>no name given</translation>
    </message>
    <message>
        <source>%1: кабель не указан</source>
        <translation>%1: no cable given</translation>
    </message>
    <message>
        <source>%1: кабеля «%2» у установки нет</source>
        <translation>%1: the bench has no cable “%2”</translation>
    </message>
    <message>
        <source>%1: введено значений — %2, результатов — %3</source>
        <translation>%1: %2 values entered, %3 results</translation>
    </message>
    <message>
        <source>%1: «%2» — не целое число, установка его не принимает</source>
        <translation>%1: “%2” is no whole number; the bench does not take it</translation>
    </message>
    <message>
        <source>%1, %2 %3: вне пределов установки (%4–%5 %3)</source>
        <translation>%1, %2 %3: outside the bench’s range (%4–%5 %3)</translation>
    </message>
    <message>
        <source>%1, %2 %3: установка этого не измеряет</source>
        <translation>%1, %2 %3: the bench does not measure this</translation>
    </message>
    <message>
        <source>%1, %2 %3: в протоколе %4, установка даёт %5</source>
        <translation>%1, %2 %3: the protocol has %4, the bench gives %5</translation>
    </message>
    <message>
        <source>данные изменены: их контрольная сумма не сходится</source>
        <translation>data changed: its checksum does not match</translation>
    </message>
    <message>
        <source>вариант не указан</source>
        <translation>no variant given</translation>
    </message>
    <message>
        <source>вариант «%1» неизвестен</source>
        <translation>unknown variant “%1”</translation>
    </message>
    <message>
        <source>файла нет</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>в этой папке нет файлов PDF</source>
        <translation>this folder has no PDF files</translation>
    </message>
    <message>
        <source>это не файл</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>не протокол ЛР14: файл больше %1 МБ</source>
        <translation>not a Lab 14 protocol: the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>файл не открыть: нет прав на его чтение</source>
        <translation>the file cannot be opened: no permission to read it</translation>
    </message>
    <message>
        <source>файл не открыть</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>файл не прочесть</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>версия программы новее: данные записаны в формате %1 (программой версии %2), эта версия читает формат %3</source>
        <translation>a newer program version: the data is written in format %1 (by version %2), this version reads format %3</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Ф.И.О.</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Соответствие варианту</source>
        <translation>Against the variant</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Копии</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Первое измерение</source>
        <translation>First measurement</translation>
    </message>
    <message>
        <source>Последнее измерение</source>
        <translation>Last measurement</translation>
    </message>
    <message>
        <source>Сохранён</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Версия программы</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>в порядке</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>не в порядке</source>
        <translation>not OK</translation>
    </message>
    <message>
        <source>не проверен</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>копия «%1» (%2)</source>
        <translation>copy of “%1” (%2)</translation>
    </message>
    <message>
        <source>данные верны</source>
        <translation>data correct</translation>
    </message>
    <message>
        <source>Файлов: %1; в порядке: %2, не в порядке: %3, не проверено: %4.</source>
        <translation>Files: %1; OK: %2, not OK: %3, not checked: %4.</translation>
    </message>
    <message>
        <source>Не удалось сохранить проверку протоколов в файл «%1»: %2.</source>
        <translation>Could not save the protocol check to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Проверка протоколов: %1</source>
        <translation>Protocol check: %1</translation>
    </message>
    <message>
        <source>Проверено %1</source>
        <translation>Checked %1</translation>
    </message>
    <message>
        <source>Значения каждого протокола вычислены заново по записанным в нём вводам и кабелям, его данные сверены с их контрольной суммой. Кто измерял, проверка не доказывает: сверяйте распечатки с этой таблицей.</source>
        <translation>Each protocol’s values were computed anew from the inputs and cables it records, and its data compared with its checksum. The check does not prove who measured: compare the printouts with this table.</translation>
    </message>
    <message>
        <source>Проверка протоколов</source>
        <translation>Protocol check</translation>
    </message>
    <message>
        <source>Проверка протоколов ЛР14.pdf</source>
        <translation>Lab14 protocol check.pdf</translation>
    </message>
    <message>
        <source>Сохранить проверку протоколов в PDF</source>
        <translation>Save the protocol check as PDF</translation>
    </message>
    <message>
        <source>Проверка протоколов сохранена</source>
        <translation>Protocol check saved</translation>
    </message>
    <message>
        <source>не проходился</source>
        <translation>not attempted</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>не пройден</source>
        <translation>not passed</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Admission</translation>
    </message>
</context>
<context>
    <name>report::ProtocolData</name>
    <message>
        <source>поле %1 записано неверно</source>
        <translation>the field %1 is written wrongly</translation>
    </message>
    <message>
        <source>данные протокола повреждены (их XML не читается)</source>
        <translation>the protocol’s data is damaged (its XML cannot be read)</translation>
    </message>
    <message>
        <source>данные протокола повреждены (формат «%1» неизвестен)</source>
        <translation>the protocol’s data is damaged (unknown format “%1”)</translation>
    </message>
    <message>
        <source>часть «%1» неизвестна</source>
        <translation>unknown part “%1”</translation>
    </message>
    <message>
        <source>данные протокола повреждены: %1</source>
        <translation>the protocol’s data is damaged: %1</translation>
    </message>
    <message>
        <source>попытка допуска «%1» записана неверно</source>
        <translation>the admission attempt “%1” is written wrongly</translation>
    </message>
</context>
<context>
    <name>report::VariantDocuments</name>
    <message>
        <source>Карточки вариантов</source>
        <translation>Variant cards</translation>
    </message>
    <message>
        <source>Карточки вариантов ЛР14.pdf</source>
        <translation>Lab14 variant cards.pdf</translation>
    </message>
    <message>
        <source>Сохранить карточки вариантов в PDF</source>
        <translation>Save variant cards as PDF</translation>
    </message>
    <message>
        <source>Карточки вариантов сохранены</source>
        <translation>Variant cards saved</translation>
    </message>
    <message>
        <source>Не удалось сохранить карточки вариантов в файл «%1»: %2.</source>
        <translation>Could not save the variant cards to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Ключ ответов</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Ключ ответов ЛР14.pdf</source>
        <translation>Lab14 answer key.pdf</translation>
    </message>
    <message>
        <source>Сохранить ключ ответов в PDF</source>
        <translation>Save answer key as PDF</translation>
    </message>
    <message>
        <source>Ключ ответов сохранён</source>
        <translation>Answer key saved</translation>
    </message>
    <message>
        <source>Не удалось сохранить ключ ответов в файл «%1»: %2.</source>
        <translation>Could not save the answer key to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Ключ ответов к вариантам заданий</source>
        <translation>Answer key to the variants</translation>
    </message>
    <message>
        <source>Для каждого варианта — то, что показывает программа при заданных значениях: в части I КЗД каждого заданного кабеля на каждой заданной частоте, в части II напряжение на оболочке для каждой заданной пары кабелей при каждом заданном напряжении генератора. Числа записаны так, как их показывают таблицы результатов программы.</source>
        <translation>For each variant, what the program shows at the values assigned: in Part I the screening factor of each assigned cable at each assigned frequency, in Part II the sheath voltage for each assigned cable pair at each assigned generator voltage. The numbers are written as the program&apos;s results tables show them.</translation>
    </message>
    <message>
        <source>перевод не удалось загрузить</source>
        <translation>the translation could not be loaded</translation>
    </message>
</context>
<context>
    <name>report::Variants</name>
    <message>
        <source>Вариант %1.</source>
        <translation>Variant %1.</translation>
    </message>
</context>
</TS>

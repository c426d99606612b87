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

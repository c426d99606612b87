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

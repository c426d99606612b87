<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../platform/accessibility.cpp" line="236"/>
        <source>Открыть список</source>
        <translation>Open the list</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../platform/application.h" line="16"/>
        <source>ЛАБОРАТОРНАЯ РАБОТА</source>
        <translation>LABORATORY WORK</translation>
    </message>
    <message>
        <location filename="../platform/application.cpp" line="53"/>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <location filename="../windows/entrydialog.cpp" line="46"/>
        <source>Введите %1-ое значение</source>
        <translation>Enter value %1</translation>
    </message>
    <message>
        <location filename="../windows/entrydialog.cpp" line="57"/>
        <source>&amp;Ввести</source>
        <translation>&amp;Enter</translation>
    </message>
    <message>
        <location filename="../windows/entrydialog.cpp" line="58"/>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../windows/Unit2.cpp" line="22"/>
        <source>Частота должна быть не меньше 50 Гц и не больше 1000 Гц</source>
        <translation>The frequency must be at least 50 Hz and at most 1000 Hz</translation>
    </message>
    <message>
        <location filename="../windows/Unit2.cpp" line="23"/>
        <source>Частоты введены</source>
        <translation>Frequencies entered</translation>
    </message>
    <message>
        <location filename="../windows/Unit4.cpp" line="22"/>
        <source>Напряжение должно быть не меньше 5 В и не больше 25 В</source>
        <translation>The voltage must be at least 5 V and at most 25 V</translation>
    </message>
    <message>
        <location filename="../windows/Unit4.cpp" line="23"/>
        <source>Напряжения введены</source>
        <translation>Voltages entered</translation>
    </message>
</context>
<context>
    <name>ExerciseForm</name>
    <message>
        <location filename="../windows/exerciseform.cpp" line="34"/>
        <source>Выберите марку кабеля из списка</source>
        <translation>Choose a cable type from the list</translation>
    </message>
    <message>
        <location filename="../windows/exerciseform.cpp" line="103"/>
        <source>Результаты измерения очищены</source>
        <translation>Measurement results cleared</translation>
    </message>
    <message>
        <location filename="../windows/Unit1.cpp" line="94"/>
        <source>Лабораторная работа №14 (Часть I)</source>
        <translation>Laboratory work No. 14 (Part I)</translation>
    </message>
    <message>
        <location filename="../windows/Unit1.cpp" line="95"/>
        <location filename="../windows/Unit3.cpp" line="102"/>
        <source>Марка кабеля</source>
        <translation>Cable type</translation>
    </message>
    <message>
        <location filename="../windows/Unit1.cpp" line="102"/>
        <source>&amp;Ввести частоты</source>
        <translation>&amp;Frequencies…</translation>
    </message>
    <message>
        <location filename="../windows/Unit1.cpp" line="103"/>
        <source>&amp;Сброс</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <location filename="../windows/Unit1.cpp" line="104"/>
        <location filename="../windows/Unit3.cpp" line="116"/>
        <source>&amp;Измерить</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <location filename="../windows/Unit1.cpp" line="105"/>
        <source>&amp;2 часть</source>
        <translation>&amp;Part 2</translation>
    </message>
    <message>
        <location filename="../windows/Unit1.cpp" line="106"/>
        <location filename="../windows/Unit3.cpp" line="118"/>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../windows/Unit3.cpp" line="101"/>
        <source>Часть II</source>
        <translation>Part II</translation>
    </message>
    <message>
        <location filename="../windows/Unit3.cpp" line="103"/>
        <source>влияющий</source>
        <translation>influencing</translation>
    </message>
    <message>
        <location filename="../windows/Unit3.cpp" line="104"/>
        <source>подверженный</source>
        <translation>affected</translation>
    </message>
    <message>
        <location filename="../windows/Unit3.cpp" line="110"/>
        <source>Напряжения на выходе генератора и оболочки, B</source>
        <extracomment>The last letter is a Latin B, as the window has always shown it; the screen reader hears the label&apos;s accessible name, with the unit&apos;s letter.</extracomment>
        <translation>Generator output and sheath voltages, V</translation>
    </message>
    <message>
        <location filename="../windows/Unit3.cpp" line="112"/>
        <source>Напряжения на выходе генератора и оболочки, В</source>
        <translation>Generator output and sheath voltages, V</translation>
    </message>
    <message>
        <location filename="../windows/Unit3.cpp" line="115"/>
        <source>&amp;Ввести напряжения</source>
        <translation>&amp;Voltages…</translation>
    </message>
    <message>
        <location filename="../windows/Unit3.cpp" line="117"/>
        <source>&amp;Возврат к 1 части</source>
        <translation>&amp;Back to Part 1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../help/helpwindow.cpp" line="283"/>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../help/helpwindow.cpp" line="286"/>
        <source>Порядок работы, кнопки, клавиши, сообщения программы, теория и схемы измерения, отчёт и контрольные вопросы. H и Shift+H — следующий и предыдущий заголовок, Escape — закрыть справку</source>
        <translation>The order of work, the buttons, the keys, the program&apos;s messages, the theory and the measurement schemes, the report and the control questions. H and Shift+H — the next and the previous heading, Escape — close the help</translation>
    </message>
    <message>
        <location filename="../help/helpwindow.cpp" line="328"/>
        <source>Ниже заголовков нет</source>
        <translation>No headings below</translation>
    </message>
    <message>
        <location filename="../help/helpwindow.cpp" line="328"/>
        <source>Выше заголовков нет</source>
        <translation>No headings above</translation>
    </message>
    <message>
        <location filename="../help/helpwindow.cpp" line="337"/>
        <source>%1, заголовок уровня %2</source>
        <translation>%1, heading level %2</translation>
    </message>
</context>
<context>
    <name>LabSession</name>
    <message>
        <location filename="../windows/labsession.cpp" line="28"/>
        <source>Ваш вариант: %1</source>
        <translation>Your variant: %1</translation>
    </message>
    <message>
        <location filename="../windows/labsession.cpp" line="32"/>
        <source>Значения вводите сами, как обычно, в окошках ввода. В протоколе каждое заданное будет отмечено: измерено ли оно так, как задано.</source>
        <translation>Enter the values yourself, as usual, in the entry windows. The protocol will mark each assigned item: whether it was measured as assigned.</translation>
    </message>
    <message>
        <location filename="../windows/labsession.cpp" line="95"/>
        <source>Вариант %1. %2</source>
        <translation>Variant %1. %2</translation>
    </message>
    <message>
        <location filename="../windows/labsession.cpp" line="98"/>
        <source>Студент записан</source>
        <translation>Student recorded</translation>
    </message>
</context>
<context>
    <name>ResultsMenu</name>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="21"/>
        <source>Нечего копировать: результатов измерения нет</source>
        <translation>Nothing to copy: there are no measurement results</translation>
    </message>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="67"/>
        <source>Правая кнопка мыши: «Копировать таблицу» (Ctrl+C), «Копировать все измерения» (Ctrl+Shift+C) и «График…» (Ctrl+G)</source>
        <translation>Right mouse button: “Copy table” (Ctrl+C), “Copy all measurements” (Ctrl+Shift+C) and “Chart…” (Ctrl+G)</translation>
    </message>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="69"/>
        <source>Копировать таблицу</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="70"/>
        <source>Копировать все измерения</source>
        <translation>Copy all measurements</translation>
    </message>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="71"/>
        <source>График…</source>
        <translation>Chart…</translation>
    </message>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="72"/>
        <source>Студент и вариант…</source>
        <translation>Student and variant…</translation>
    </message>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="73"/>
        <source>Печать протокола…</source>
        <translation>Print protocol…</translation>
    </message>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="74"/>
        <source>Сохранить протокол в PDF…</source>
        <translation>Save protocol as PDF…</translation>
    </message>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="75"/>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="91"/>
        <source>Таблица скопирована</source>
        <translation>Table copied</translation>
    </message>
    <message>
        <location filename="../windows/resultsmenu.cpp" line="96"/>
        <source>Все измерения скопированы</source>
        <translation>All measurements copied</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../platform/savefile.cpp" line="112"/>
        <source>не указано имя файла</source>
        <translation>no file name is given</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="114"/>
        <source>в имени файла нельзя использовать знаки &lt; &gt; : &quot; / \ | ? *</source>
        <translation>a file name cannot contain the signs &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="116"/>
        <source>имя файла не может кончаться точкой или пробелом</source>
        <translation>a file name cannot end with a dot or a space</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="118"/>
        <source>имя «%1» занято системой Windows, выберите другое</source>
        <translation>the name “%1” is reserved by Windows, choose another one</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="120"/>
        <source>диска %1 нет</source>
        <translation>there is no drive %1</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="122"/>
        <source>слишком длинный путь к файлу</source>
        <translation>the path to the file is too long</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="124"/>
        <source>в пути «%1» ссылки ведут по кругу</source>
        <translation>links go round in a circle in the path “%1”</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="126"/>
        <source>нет доступа к папке «%1»</source>
        <translation>no access to the folder “%1”</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="128"/>
        <source>папка «%1» не существует</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="130"/>
        <source>«%1» — не папка</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="132"/>
        <source>под этим именем уже есть папка</source>
        <translation>there is a folder of this name already</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="134"/>
        <source>под этим именем ссылка, которая ведёт по кругу</source>
        <translation>this name is a link that goes round in a circle</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="136"/>
        <source>под этим именем уже есть устройство</source>
        <translation>there is a device of this name already</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="138"/>
        <source>под этим именем уже есть канал (FIFO)</source>
        <translation>there is a pipe (FIFO) of this name already</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="140"/>
        <source>под этим именем уже есть сокет</source>
        <translation>there is a socket of this name already</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="142"/>
        <source>под этим именем уже есть не обычный файл</source>
        <translation>there is something other than a regular file of this name already</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="144"/>
        <source>на диске не хватает места</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="146"/>
        <source>диск защищён от записи</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="148"/>
        <source>диск не готов</source>
        <translation>the disk is not ready</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="150"/>
        <source>файл открыт в другой программе</source>
        <translation>the file is open in another program</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="152"/>
        <source>файл занят другой программой</source>
        <translation>the file is in use by another program</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="154"/>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="156"/>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="158"/>
        <source>недопустимое имя файла</source>
        <translation>the file name is not allowed</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="160"/>
        <source>сетевая папка недоступна</source>
        <translation>the network folder cannot be reached</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="162"/>
        <source>ошибка записи на диск</source>
        <translation>an error in writing to the disk</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="164"/>
        <source>файл слишком велик для этого диска</source>
        <translation>the file is too large for this disk</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="166"/>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="168"/>
        <source>файл «%1» доступен только для чтения</source>
        <translation>the file “%1” is read-only</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="170"/>
        <source>в папку «%1» нельзя записывать</source>
        <translation>the folder “%1” cannot be written to</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="172"/>
        <source>файл не удалось создать</source>
        <translation>the file could not be created</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="174"/>
        <source>не удалось записать файл</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="484"/>
        <source>Диск</source>
        <translation>Drive</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="486"/>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="488"/>
        <source>Ярлык</source>
        <translation>Link</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="491"/>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="492"/>
        <source>Файл %1</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="622"/>
        <source>недопустимое имя файла «%1»</source>
        <translation>the file name “%1” is not allowed</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="631"/>
        <source>не хватает памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="634"/>
        <source>Windows не смогла открыть окно</source>
        <translation>Windows could not open the window</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="637"/>
        <source>сбой системного окна сохранения</source>
        <translation>the system&apos;s save window failed</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="639"/>
        <source>Ошибка окна сохранения файла: %1 (код 0x%2)</source>
        <translation>Error of the save window: %1 (code 0x%2)</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="771"/>
        <source>&amp;Папка:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="772"/>
        <source>&amp;Тип файла:</source>
        <translation>File &amp;type:</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="830"/>
        <source>Файл «%1» уже есть. Заменить его?</source>
        <translation>The file “%1” exists already. Replace it?</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="855"/>
        <source>Замена файла</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <location filename="../platform/savefile.cpp" line="868"/>
        <source>%1 в папке «%2»: %3</source>
        <translation>%1 in the folder “%2”: %3</translation>
    </message>
</context>
<context>
    <name>StudentDialog</name>
    <message>
        <location filename="../windows/studentdialog.h" line="42"/>
        <source>Номер варианта — целое число от 1 до 30. Если варианта нет, оставьте поле «Вариант» пустым.</source>
        <translation>The variant number is a whole number from 1 to 30. If there is no variant, leave the field “Variant” empty.</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="75"/>
        <source>Студент и вариант</source>
        <translation>Student and variant</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="76"/>
        <source>&amp;Ф.И.О.:</source>
        <translation>&amp;Full name:</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="77"/>
        <source>&amp;Группа:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="78"/>
        <source>&amp;Вариант:</source>
        <translation>&amp;Variant:</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="79"/>
        <source>Ф.И.О.</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="80"/>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="81"/>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="82"/>
        <source>от 1 до 30 или пусто</source>
        <translation>1 to 30, or empty</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="83"/>
        <source>&amp;Принять</source>
        <translation>&amp;Accept</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="84"/>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="135"/>
        <source>Вариант не указан: измеряйте то, что задаст преподаватель.</source>
        <translation>No variant given: measure what the instructor assigns.</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="137"/>
        <source>Варианта «%1» нет: номер варианта — от 1 до 30.</source>
        <translation>There is no variant “%1”: a variant number is from 1 to 30.</translation>
    </message>
    <message>
        <location filename="../windows/studentdialog.cpp" line="139"/>
        <source>Вариант %1. %2</source>
        <translation>Variant %1. %2</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <location filename="../windows/Unit5.cpp" line="47"/>
        <source>Лабораторная работа №14</source>
        <translation>Laboratory work No. 14</translation>
    </message>
    <message>
        <location filename="../windows/Unit5.cpp" line="48"/>
        <source>Исследование экранирующих характеристик</source>
        <translation>A study of the screening characteristics</translation>
    </message>
    <message>
        <location filename="../windows/Unit5.cpp" line="49"/>
        <source>оболочек и экранов кабелей связи</source>
        <translation>of cable sheaths and screens</translation>
    </message>
    <message>
        <location filename="../windows/Unit5.cpp" line="62"/>
        <source>НАЧАТЬ ВЫПОЛНЕНИЕ ЛАБОРАТОРНОЙ РАБОТЫ?</source>
        <translation>START THE LABORATORY WORK?</translation>
    </message>
</context>
<context>
    <name>report::Chart</name>
    <message>
        <location filename="../report/chartdescription.cpp" line="24"/>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <location filename="../report/chartdescription.cpp" line="44"/>
        <location filename="../report/chartdescription.cpp" line="59"/>
        <location filename="../report/chartdescription.cpp" line="78"/>
        <source>%1 (влияющий %2)</source>
        <translation>%1 (influencing %2)</translation>
    </message>
    <message>
        <location filename="../report/chartdescription.cpp" line="69"/>
        <source>при %1 %2</source>
        <translation>at %1 %2</translation>
    </message>
    <message>
        <location filename="../report/chartdescription.cpp" line="93"/>
        <source>%1: измерений пока нет</source>
        <translation>%1: nothing measured yet</translation>
    </message>
    <message>
        <location filename="../report/chartdescription.cpp" line="109"/>
        <location filename="../report/chartdescription.cpp" line="132"/>
        <source>во всех точках</source>
        <translation>at all points</translation>
    </message>
    <message>
        <location filename="../report/chartdescription.cpp" line="110"/>
        <source>Совпадают %1: %2</source>
        <translation>Coinciding %1: %2</translation>
    </message>
    <message>
        <location filename="../report/chartdescription.cpp" line="134"/>
        <source>. %1 совпадает с %2</source>
        <translation>. %1 it coincides with %2</translation>
    </message>
</context>
<context>
    <name>report::ChartWindow</name>
    <message>
        <location filename="../report/chartwindow.cpp" line="76"/>
        <location filename="../report/chartwindow.cpp" line="190"/>
        <source>Логарифмическая шкала частот</source>
        <translation>Logarithmic frequency scale</translation>
    </message>
    <message>
        <location filename="../report/chartwindow.cpp" line="77"/>
        <source>Линейная шкала частот</source>
        <translation>Linear frequency scale</translation>
    </message>
    <message>
        <location filename="../report/chartwindow.cpp" line="136"/>
        <source>Сохранить изображение</source>
        <translation>Save image</translation>
    </message>
    <message>
        <location filename="../report/chartwindow.cpp" line="136"/>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location filename="../report/chartwindow.cpp" line="139"/>
        <source>Изображение сохранено</source>
        <translation>Image saved</translation>
    </message>
    <message>
        <location filename="../report/chartwindow.cpp" line="148"/>
        <source>изображение не удалось построить</source>
        <translation>the image could not be made</translation>
    </message>
    <message>
        <location filename="../report/chartwindow.cpp" line="152"/>
        <source>Не удалось сохранить изображение в файл «%1»: %2.</source>
        <translation>Could not save the image to the file “%1”: %2.</translation>
    </message>
    <message>
        <location filename="../report/chartwindow.cpp" line="186"/>
        <source>Сохранить изображение…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <location filename="../report/chartwindow.cpp" line="187"/>
        <source>Копировать изображение</source>
        <translation>Copy image</translation>
    </message>
</context>
<context>
    <name>report::Part</name>
    <message>
        <location filename="../report/parts.h" line="96"/>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="97"/>
        <source>     КЗД</source>
        <translation>     SF</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="98"/>
        <location filename="../report/parts.h" line="107"/>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="99"/>
        <source>Результаты измерения КЗД</source>
        <translation>SF measurement results</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="100"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="103"/>
        <source>График КЗД — Часть I</source>
        <translation>SF chart — Part I</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="104"/>
        <source>КЗД в зависимости от частоты</source>
        <translation>SF against frequency</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="105"/>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="106"/>
        <source>КЗД</source>
        <translation>SF</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="115"/>
        <source>Часть I. Коэффициент защитного действия (КЗД)</source>
        <translation>Part I. The screening factor (SF)</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="119"/>
        <source>Часть I: частоты %1 Гц; кабели %2.</source>
        <translation>Part I: frequencies %1 Hz; cables %2.</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="121"/>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="122"/>
        <source>Кабель</source>
        <translation>Cable</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="123"/>
        <source>частота %1 Гц: не измерено</source>
        <translation>frequency %1 Hz: not measured</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="124"/>
        <source>частота %1 Гц</source>
        <translation>frequency %1 Hz</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="125"/>
        <source>кабель %1: не измерен</source>
        <translation>cable %1: not measured</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="126"/>
        <source>кабель %1: измерен не при заданных частотах</source>
        <translation>cable %1: not measured at the assigned frequencies</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="127"/>
        <source>кабель %1</source>
        <translation>cable %1</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="131"/>
        <location filename="../report/parts.h" line="140"/>
        <location filename="../report/parts.h" line="156"/>
        <source>U вых, В</source>
        <translation>U out, V</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="132"/>
        <location filename="../report/parts.h" line="141"/>
        <source>U об, В</source>
        <translation>U sh, V</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="133"/>
        <source> ,В</source>
        <translation> V</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="134"/>
        <source>Результаты измерения взаимного влияния между цепями</source>
        <translation>Measured mutual influence between circuits</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="135"/>
        <source>%1: влияющий %3, подверженный %2</source>
        <translation>%1: influencing %3, affected %2</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="138"/>
        <source>График напряжения на оболочке — Часть II</source>
        <translation>Sheath voltage chart — Part II</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="139"/>
        <source>Напряжение на оболочке в зависимости от напряжения генератора</source>
        <translation>Sheath voltage against generator voltage</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="142"/>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="150"/>
        <source>Часть II. Взаимное влияние между цепями</source>
        <translation>Part II. Mutual influence between circuits</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="154"/>
        <source>Часть II: напряжения %1 В; пары кабелей: %2.</source>
        <translation>Part II: voltages %1 V; pairs of cables: %2.</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="157"/>
        <source>Влияющий → подверженный</source>
        <translation>Influencing → affected</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="158"/>
        <source>напряжение %1 В: не измерено</source>
        <translation>voltage %1 V: not measured</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="159"/>
        <source>напряжение %1 В</source>
        <translation>voltage %1 V</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="160"/>
        <source>пара %1: не измерена</source>
        <translation>pair %1: not measured</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="161"/>
        <source>пара %1: измерена не при заданных напряжениях</source>
        <translation>pair %1: not measured at the assigned voltages</translation>
    </message>
    <message>
        <location filename="../report/parts.h" line="162"/>
        <source>пара %1</source>
        <translation>pair %1</translation>
    </message>
</context>
<context>
    <name>report::Protocol</name>
    <message>
        <location filename="../report/protocol.h" line="35"/>
        <source>Лабораторная работа №14</source>
        <translation>Laboratory work No. 14</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="22"/>
        <source>Кабель: %1</source>
        <translation>Cable: %1</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="23"/>
        <source>Влияющий кабель: %1, подверженный кабель: %2</source>
        <translation>Influencing cable: %1, affected cable: %2</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="36"/>
        <source>%1 Введено полностью (знаков: %2): %3</source>
        <translation>%1 Entered in full (%2 characters): %3</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="73"/>
        <source>Как задано</source>
        <translation>As assigned</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="76"/>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="76"/>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="83"/>
        <source>Задание варианта %1</source>
        <translation>Assignment of variant %1</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="93"/>
        <source>Вариант %1: соответствует варианту %1.</source>
        <translation>Variant %1: matches variant %1.</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="94"/>
        <source>Вариант %1: не соответствует варианту %1.</source>
        <translation>Variant %1: does not match variant %1.</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="98"/>
        <source>Не так, как задано: %1.</source>
        <translation>Not as assigned: %1.</translation>
    </message>
    <message>
        <location filename="../report/protocol.cpp" line="100"/>
        <source>Сверх задания измерено: %1.</source>
        <translation>Measured beyond the assignment: %1.</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="106"/>
        <source>%1 — стр. %2 из %3</source>
        <translation>%1 — page %2 of %3</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="184"/>
        <source>Ф.И.О. студента, группа:</source>
        <translation>Student&apos;s full name, group:</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="186"/>
        <source>Ф.И.О. студента:</source>
        <translation>Student&apos;s full name:</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="187"/>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="400"/>
        <source>не выполнялась</source>
        <translation>not done</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="435"/>
        <source>d MMMM yyyy &apos;г.,&apos; HH:mm</source>
        <extracomment>The format of a date and time, as QDateTime::toString reads it.</extracomment>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="443"/>
        <source>Дата и время: %1 (первое измерение — %2, последнее — %3)</source>
        <translation>Date and time: %1 (first measurement %2, last %3)</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="446"/>
        <source>Дата и время: %1 (измерение — %2)</source>
        <translation>Date and time: %1 (measurement %2)</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="447"/>
        <source>Дата и время: %1</source>
        <translation>Date and time: %1</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="455"/>
        <source>Исследование экранирующих характеристик оболочек и экранов кабелей связи</source>
        <translation>A study of the screening characteristics of the sheaths and screens of communication cables</translation>
    </message>
    <message>
        <location filename="../report/protocollayout.cpp" line="460"/>
        <source>Программа «%1», версия %2</source>
        <translation>Program “%1”, version %2</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.h" line="45"/>
        <source>Принтер не установлен. Установите принтер или сохраните протокол в PDF (Ctrl+S).</source>
        <translation>No printer is installed. Install a printer or save the protocol as PDF (Ctrl+S).</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="21"/>
        <source>Не удалось сохранить протокол в файл «%1»: %2.</source>
        <translation>Could not save the protocol to the file “%1”: %2.</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="34"/>
        <source>Протокол: %1</source>
        <translation>Protocol: %1</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="46"/>
        <source>не указано имя файла</source>
        <translation>no file name is given</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="51"/>
        <source>документ не удалось построить</source>
        <translation>the document could not be made</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="63"/>
        <source>Протокол ЛР14.pdf</source>
        <translation>Lab14 protocol.pdf</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="64"/>
        <source>Протокол ЛР14 %1.pdf</source>
        <translation>Lab14 protocol %1.pdf</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="74"/>
        <source>Сохранить протокол в PDF</source>
        <translation>Save protocol as PDF</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="76"/>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="81"/>
        <source>Протокол сохранён</source>
        <translation>Protocol saved</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="93"/>
        <source>Протокол ЛР14</source>
        <translation>Lab14 protocol</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="97"/>
        <source>Печать протокола</source>
        <translation>Print protocol</translation>
    </message>
    <message>
        <location filename="../report/protocoloutput.cpp" line="102"/>
        <source>Не удалось напечатать протокол на принтере %1.</source>
        <translation>Could not print the protocol on the printer %1.</translation>
    </message>
</context>
<context>
    <name>report::Variants</name>
    <message>
        <location filename="../report/variants.cpp" line="83"/>
        <source>влияющий %1, подверженный %2</source>
        <translation>influencing %1, affected %2</translation>
    </message>
    <message>
        <location filename="../report/variants.cpp" line="127"/>
        <source>Вариант %1.</source>
        <translation>Variant %1.</translation>
    </message>
</context>
</TS>

# Builds the MSI package (cmake -P, from cmake/windows-package.cmake's msi
# target): wixl makes it from WXS, then the Russian texts go in. wixl drops
# every text outside ASCII from a database of code page 0, so the WXS holds
# LAB14_TEXT_NAME and LAB14_TEXT_NEWER instead; here the database gets code
# page 1251 and the tables holding them are imported again with the texts,
# and the launch conditions are added (wixl has no Condition element): one
# refuses a Windows older than 10, one an installation by the setup program.
# Arguments: -DWIXL= -DMSIBUILD= -DMSIDUMP= -DWXS= -DMSI= -DWORK= -DNAME= -DNEWER= -DREFUSAL= -DSETUP_FOUND=
cmake_minimum_required(VERSION 3.25)

foreach(tool WIXL MSIBUILD MSIDUMP)
    if(NOT EXISTS "${${tool}}")
        message(FATAL_ERROR "windows-msi: ${tool} not found: ${${tool}}")
    endif()
endforeach()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "windows-msi: ${ARGN} failed (${result}):\n${output}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tables)
run(${WIXL} --arch x64 -o ${WORK}/lab14.msi ${WXS})
run(${MSIDUMP} -t -d ${WORK}/tables ${WORK}/lab14.msi)

file(WRITE ${WORK}/_ForceCodepage.idt "\r\n\r\n1251\t_ForceCodepage\r\n")
run(${MSIBUILD} ${WORK}/lab14.msi -i ${WORK}/_ForceCodepage.idt)

file(GLOB tables ${WORK}/tables/*.idt)
set(replaced 0)
foreach(table IN LISTS tables)
    file(READ ${table} text)
    string(FIND "${text}" "LAB14_TEXT_" at)
    if(at LESS 0)
        continue()
    endif()
    string(REPLACE "LAB14_TEXT_NAME" "${NAME}" text "${text}")
    string(REPLACE "LAB14_TEXT_NEWER" "${NEWER}" text "${text}")
    file(WRITE ${table} "${text}")
    run(${MSIBUILD} ${WORK}/lab14.msi -i ${table})
    math(EXPR replaced "${replaced} + 1")
endforeach()
if(replaced EQUAL 0)
    message(FATAL_ERROR "windows-msi: wixl wrote none of the LAB14_TEXT_ texts")
endif()

# Installed OR (64-bit AND Windows 10 or later): see LAB14_WINDOWS_BUILD in the WXS.
file(READ ${WORK}/tables/LaunchCondition.idt conditions)
# Installed OR NOT LAB14_SETUP_INSTALLED: see that property in the WXS.
file(WRITE ${WORK}/LaunchCondition.idt
    "${conditions}Installed OR (VersionNT64 AND LAB14_WINDOWS_BUILD >= 10240)\t${REFUSAL}\r\n"
    "Installed OR NOT LAB14_SETUP_INSTALLED\t${SETUP_FOUND}\r\n")
run(${MSIBUILD} ${WORK}/lab14.msi -i ${WORK}/LaunchCondition.idt)

file(COPY_FILE ${WORK}/lab14.msi ${MSI})

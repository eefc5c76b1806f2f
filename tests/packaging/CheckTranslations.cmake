# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of the program has its translation in both languages, and the
# committed .ts files are those `update_translations` makes from the sources:
# lupdate reads src/ into copies of them, the tables fill the copies, and the
# copies must equal the committed files.
#   cmake -DSOURCE=DIR -DWORK=DIR -DLUPDATE=EXE -DPYTHON=EXE -P CheckTranslations.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(lang en it)
  file(COPY ${SOURCE}/translations/pentara_${lang}.ts DESTINATION ${WORK})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete ${SOURCE}/src
                        -ts ${WORK}/pentara_en.ts ${WORK}/pentara_it.ts
                RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "lupdate failed: ${status}")
endif()
set(failed FALSE)
foreach(lang en it)
  set(keep)
  if(lang STREQUAL "it")
    set(keep --keep-source)
  endif()
  execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/fill_translation.py ${keep} ${WORK}/pentara_${lang}.ts
                          ${SOURCE}/translations/${lang}.tsv
                  RESULT_VARIABLE status OUTPUT_VARIABLE report)
  message("${report}")
  if(status)
    message(SEND_ERROR "pentara_${lang}: texts without a translation; add them to translations/${lang}.tsv")
    set(failed TRUE)
  endif()
  file(READ ${WORK}/pentara_${lang}.ts made)
  file(READ ${SOURCE}/translations/pentara_${lang}.ts committed)
  if(NOT made STREQUAL committed)
    message(SEND_ERROR "translations/pentara_${lang}.ts is not up to date: cmake --build BUILD --target update_translations")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the translations are incomplete")
endif()

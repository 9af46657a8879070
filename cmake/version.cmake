# The version and its release date, read from debian/changelog's newest entry: the one place
# they are written. Sets WORDFINDER_VERSION (upstream, without the Debian revision),
# RELEASE_DATE (2026-12-15) and RELEASE_MONTH (December 2026).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog CHANGELOG_LINES)
list(GET CHANGELOG_LINES 0 CHANGELOG_TOP)
if(NOT CHANGELOG_TOP MATCHES "^wordfinder \\(([0-9.]+)-[0-9]+\\)")
    message(FATAL_ERROR "debian/changelog's first line has no version: ${CHANGELOG_TOP}")
endif()
set(WORDFINDER_VERSION ${CMAKE_MATCH_1})

# The entry's trailer line: " -- Name <address>  Tue, 15 Dec 2026 06:00:00 +0000".
list(FILTER CHANGELOG_LINES INCLUDE REGEX "^ -- ")
list(GET CHANGELOG_LINES 0 CHANGELOG_TRAILER)
if(NOT CHANGELOG_TRAILER MATCHES ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    message(FATAL_ERROR "debian/changelog's first entry has no date: ${CHANGELOG_TRAILER}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan January Feb February Mar March Apr April May May Jun June Jul July Aug August
           Sep September Oct October Nov November Dec December)
list(FIND months ${CMAKE_MATCH_2} index)
math(EXPR month_name_index "${index} + 1")
math(EXPR month_number "${index} / 2 + 1" OUTPUT_FORMAT DECIMAL)
list(GET months ${month_name_index} month_name)
string(LENGTH "${day}" day_digits)
if(day_digits EQUAL 1)
    set(day 0${day})
endif()
if(month_number LESS 10)
    set(month_number 0${month_number})
endif()
set(RELEASE_DATE ${year}-${month_number}-${day})
set(RELEASE_MONTH "${month_name} ${year}")

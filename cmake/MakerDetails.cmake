# The maker details of this build: whoever distributes the program sets their own here, e.g.
#   cmake -B build -DZEF_MAKER_SITE=https://example.org -DZEF_MAKER_EMAIL=info@example.org
# They go into the licence's last lines, the description's invitation to thank the authors, the
# page "О программе" and the site button. Left empty (the default), the texts say that the detail
# is not given, and the site button opens the page "О программе" that lies beside the program.
# The build stops (in zef-maker-texts) on a detail that cannot stand in the texts.
set(ZEF_MAKER_SITE "" CACHE STRING
    "The maker's web site (http:// or https://), opened by the site button; empty: not given")
set(ZEF_MAKER_EMAIL "" CACHE STRING "The maker's e-mail address; empty: not given")
set(ZEF_PAYMENT_DETAILS "" CACHE STRING
    "Where a voluntary payment to the authors goes (account, wallet), one line; empty: not given")
set(ZEF_PAYMENT_PAGE "" CACHE STRING
    "Web page (http:// or https://) that explains how to pay; empty: not given")

# The distributor's names on a Linux desktop and in the Debian package (packaging/). The project
# has no domain of its own: the defaults lie under example.org, a domain reserved for examples.
set(ZEF_APP_ID "org.example.zef" CACHE STRING
    "Reverse-DNS name of the program on the desktop: desktop entry, icon, AppStream id, app id")
set(ZEF_SCREENSHOT_URL "https://example.org/zef/screenshots/main-window.png" CACHE STRING
    "Web address of the published packaging/screenshots/main-window.png, for software centres")
set(ZEF_PACKAGE_MAINTAINER "ZEF maintainers <maintainers@users.noreply.c-seed-248e045e.example>"
    CACHE STRING "Maintainer of the Debian package: name <e-mail>")

# The page "О программе", built beside the program file and installed with it.
set(ZEF_ABOUT_PAGE_FILE "zef-about.html")

# The details as zef-maker-texts takes them, one argument each (a ";" in a detail stays in it).
set(ZEF_MAKER_DETAIL_OPTIONS "")
foreach(detail site:ZEF_MAKER_SITE email:ZEF_MAKER_EMAIL payment-details:ZEF_PAYMENT_DETAILS
               payment-page:ZEF_PAYMENT_PAGE)
  string(REPLACE ":" ";" detail "${detail}")
  list(GET detail 0 option)
  list(GET detail 1 variable)
  string(REPLACE ";" "$<SEMICOLON>" value "${${variable}}")
  list(APPEND ZEF_MAKER_DETAIL_OPTIONS "--${option}=${value}")
endforeach()

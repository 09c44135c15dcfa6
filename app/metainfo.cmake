# Writes the AppStream metainfo of the desktop program from its template,
# with a screenshot only when a web address for it is given: software
# centres take screenshots from the web alone.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DID=... [-DSCREENSHOT_URL=...] -P metainfo.cmake
function(mulvo_write_metainfo template output id screenshot_url)
  set(MULVO_APPSTREAM_ID ${id})
  set(MULVO_SCREENSHOTS "")
  if(screenshot_url)
    # A build setting, so it may hold characters that XML reserves.
    string(REPLACE "&" "&amp;" address "${screenshot_url}")
    string(REPLACE "<" "&lt;" address "${address}")
    string(REPLACE ">" "&gt;" address "${address}")
    string(CONCAT MULVO_SCREENSHOTS
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>The window after a sort of the sample camp</caption>\n"
      "      <image>${address}</image>\n"
      "    </screenshot>\n"
      "  </screenshots>\n")
  endif()
  configure_file(${template} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  mulvo_write_metainfo(${TEMPLATE} ${OUTPUT} ${ID} "${SCREENSHOT_URL}")
endif()

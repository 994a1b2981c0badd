# Sources are globbed, and moc's Ninja rule only knows the files it saw last time, so a file added
# to an existing build tree would never be moc'ed. When a target's source list changes, drop its
# autogen stamp so the next build reruns moc.
function(qb_refresh_autogen_on_new_sources target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(binary_dir ${target} BINARY_DIR)
    string(SHA256 digest "${sources}")
    set(record ${binary_dir}/${target}_autogen.sources)
    if(EXISTS ${record})
        file(READ ${record} previous)
        if(NOT previous STREQUAL digest)
            file(REMOVE ${binary_dir}/${target}_autogen/timestamp)
        endif()
    endif()
    file(WRITE ${record} "${digest}")
endfunction()

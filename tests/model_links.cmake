# Judges every symbolic link in the folders given, at any depth, by where it leads. The compiler
# reads the model through links (the build's include folder and the folder its sources are
# compiled in, both made from model/), and model_headers_read.cmake judges a file by the path it
# was reached by, not by where a link points: so each link, through any chain of links, must lead
# into model/ of the source tree or to a file of platform/ itself (platform/wx/ is the toolkit's).
# A link to a folder is judged as one link, not entered. A link that leads nowhere is refused too:
# what it will lead to cannot be judged.
#
#   cmake -DSOURCE=<the source tree> -DFOLDERS=<folders> -P model_links.cmake
cmake_minimum_required(VERSION 3.25)
foreach(v SOURCE FOLDERS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} is not set")
  endif()
endforeach()
# The source tree itself may lie behind a link.
file(REAL_PATH ${SOURCE}/model model)
file(REAL_PATH ${SOURCE}/platform platform)

set(faults "")
set(judged 0)
foreach(folder IN LISTS FOLDERS)
  if(NOT IS_DIRECTORY "${folder}")
    message(FATAL_ERROR "${folder} is no folder: configure the build folder")
  endif()
  # Links to folders are listed, not followed.
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${folder}/*")
  foreach(link IN LISTS entries)
    if(NOT IS_SYMLINK "${link}")
      continue()
    endif()
    math(EXPR judged "${judged} + 1")
    # A link that leads nowhere, or round in a circle, is its own real path.
    file(REAL_PATH "${link}" target)
    if(IS_SYMLINK "${target}" OR NOT EXISTS "${target}")
      file(READ_SYMLINK "${link}" text)
      string(APPEND faults "${link} leads to ${text}, which is not there\n")
      continue()
    endif()
    cmake_path(IS_PREFIX model "${target}" in_model)
    cmake_path(GET target PARENT_PATH parent)
    if(NOT in_model AND NOT (parent STREQUAL platform AND NOT IS_DIRECTORY "${target}"))
      string(APPEND faults "${link} leads to ${target}, outside model/ and the files of platform/\n")
    endif()
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  # Unwrapped, unlike an error's text, so that a fault stays on one line.
  message(NOTICE "${faults}")
  message(FATAL_ERROR "The model's links lead out of its layer")
endif()
message(STATUS "${judged} links lead into the model's layer")

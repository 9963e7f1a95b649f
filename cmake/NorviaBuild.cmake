# Build speed: the compiler cache, debug information, link jobs and the
# precompiled headers shared by the targets. Included by the top-level list.

# The compiler cache. Depend mode takes the included files from the
# compiler's dependency output instead of running the preprocessor a second
# time, so a cold cache costs almost nothing; the sloppiness lets it cache the
# files built with a precompiled header.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    "${CMAKE_COMMAND}" -E env
    CCACHE_DEPEND=true
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    "${CCACHE_PROGRAM}")
endif()

# Links take memory: with Ninja at most one per 2 GB of memory, and never
# more than the cores.
if(CMAKE_GENERATOR MATCHES "Ninja")
  cmake_host_system_information(RESULT _norvia_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
  cmake_host_system_information(RESULT _norvia_cores QUERY NUMBER_OF_LOGICAL_CORES)
  math(EXPR _norvia_link_jobs "${_norvia_memory_mb} / 2048")
  if(_norvia_link_jobs GREATER _norvia_cores)
    set(_norvia_link_jobs ${_norvia_cores})
  endif()
  if(_norvia_link_jobs LESS 1)
    set(_norvia_link_jobs 1)
  endif()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS norvia_link=${_norvia_link_jobs})
  set(CMAKE_JOB_POOL_LINK norvia_link)
endif()

# Debug information. Line tables are enough for a backtrace with files and
# lines, and cost a fifth less compile time and far less link time than full
# information (locals and types, for a debugger): NORVIA_DEBUG_INFO=full.
set(NORVIA_DEBUG_INFO "lines" CACHE STRING "Debug information of RelWithDebInfo builds: lines (-g1) or full (-g)")
set_property(CACHE NORVIA_DEBUG_INFO PROPERTY STRINGS lines full)
if(NORVIA_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# A test shares no process with another: a rebuilt data/app.so needs no relink.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# The test programs are linked by LLVM's linker where it is installed: it
# links one in a third of the time GNU ld takes (each holds the test support
# and its folder's tests, with their debug lines).
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" NORVIA_HAVE_LLD)

# norvia_test_target(<target>): a test program's own code (or test support)
# is compiled and linked for build speed (-Og, lld); the application it tests
# is the one in data/app.so, built and linked as shipped.
function(norvia_test_target target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
  if(NORVIA_HAVE_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()

option(NORVIA_PRECOMPILED_HEADERS "Precompile the Qt headers shared by the sources" ON)

# norvia_precompile_headers(<target> <header>): <header> precompiled for
# <target>, or, with REUSE_FROM <other>, the precompiled header of <other>.
function(norvia_precompile_headers target)
  if(NOT NORVIA_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "REUSE_FROM" "")
  if(arg_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${arg_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# AddressSanitizer and UndefinedBehaviorSanitizer over everything built here
# (the engine, the application, the launcher, the tests): tools/test
# --sanitize configures a folder of its own with this on. Qt and the system
# libraries are not instrumented, but their allocations go through the
# sanitizer's allocator, so our code's use of memory they freed is caught.
option(NORVIA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(NORVIA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

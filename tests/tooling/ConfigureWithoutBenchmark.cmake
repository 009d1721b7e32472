# Configures the project as on a machine without Google Benchmark and checks
# that it configures, says what it leaves out, and leaves out only that.
file(REMOVE_RECURSE ${BINARY_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE -DORVIK_TESTS=OFF -DORVIK_BENCH=ON
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "configuring without Google Benchmark failed:\n${output}${errors}")
endif()
if(NOT output MATCHES "Google Benchmark not found[^\n]*bench_astro, bench_table, bench_places, bench_maps, bench_chart are skipped")
  message(FATAL_ERROR "configuring without Google Benchmark said nothing about the benchmarks:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target help
  OUTPUT_VARIABLE targets RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the build configured without Google Benchmark lists no targets")
endif()
foreach(left_out IN ITEMS bench_astro bench_table bench_places bench_maps bench_chart)
  if(targets MATCHES "(^|[\n ])${left_out}[:\n ]")
    message(FATAL_ERROR "${left_out} is built without Google Benchmark")
  endif()
endforeach()
foreach(kept IN ITEMS orvik orvik-cli bench_startup_orvik bench_localities)
  if(NOT targets MATCHES "(^|[\n ])${kept}[:\n ]")
    message(FATAL_ERROR "${kept} is missing from the build configured without Google Benchmark:\n${targets}")
  endif()
endforeach()
file(REMOVE_RECURSE ${BINARY_DIR})

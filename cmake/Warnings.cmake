# Warnings for our own code only (system headers are included with -isystem).
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-unused-parameter)

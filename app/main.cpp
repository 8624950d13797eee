// Desktop entry point of tilepaint.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::puts("tilepaint: the start-up chain is not built yet");
  return 0;
}

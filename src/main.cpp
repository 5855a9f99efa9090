// Wires the real backends behind the platform seam and hands over to the shell.
#include <cstdio>

int main(int, char**) {
    std::puts("pennant: the bar is not built yet");
    return 0;
}

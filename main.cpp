#include <cstdio>

int main() {
    std::puts("Quorlan: not playable yet.");
    return 0;
}

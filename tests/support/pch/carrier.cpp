// Carries the precompiled header of one kind of test program (see ../CMakeLists.txt).
int main() { return 0; }

// The memory floor: an empty program that loads the same libraries as the game (each named one is
// loaded, used or not), to hold a headless session's peak memory against.
int main() { return 0; }

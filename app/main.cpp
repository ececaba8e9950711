// Pebbletown entry point: the game binary grows with the host.
int main() { return 0; }

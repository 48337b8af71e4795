// Placeholder entry while the desktop loop is being written.
int main() { return 0; }

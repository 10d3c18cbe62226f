// Placeholder dialogue runner; the real one checks console lines, files and exit status.
int main() { return 0; }

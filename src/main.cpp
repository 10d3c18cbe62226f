// tavrin: focal-mechanism catalogues at the console.
int main() { return 0; }

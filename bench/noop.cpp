// Does nothing: the cost of starting and ending a process at all.
int main() { return 0; }

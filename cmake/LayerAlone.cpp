// Linked with one layer library in whole, to show the layer needs nothing above it.
int main() {
    return 0;
}

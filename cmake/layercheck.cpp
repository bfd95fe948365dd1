// Linked with the whole of one layer's archive: the link succeeds only when everything the layer
// calls comes from the libraries it is allowed to use.
int main() {
    return 0;
}

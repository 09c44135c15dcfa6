/* mulvo_floor TRACK_A TRACK_B PARTICIPANTS OUTPUT: the least that check and
 * sort must do, for the benchmark to measure them against. It reads the
 * three grids whole, splits every line at its commas and writes each
 * participant row back with three more cells. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char *readWhole(const char *path, size_t *size) {
    FILE *in = fopen(path, "rb");
    if (!in || fseek(in, 0, SEEK_END) != 0) return NULL;
    long length = ftell(in);
    char *bytes = length < 0 ? NULL : malloc((size_t)length + 1);
    rewind(in);
    *size = bytes ? fread(bytes, 1, (size_t)length, in) : 0;
    fclose(in);
    return bytes;
}

/* Finds every line's cells; with out, writes each line but the header back
 * with its first two choices and a Happy Number as three more cells. */
static long splitLines(const char *bytes, size_t size, FILE *out) {
    const char *line = bytes, *end = bytes + size, *cell[16];
    long cells = 0;
    for (int row = 0; line < end; ++row) {
        const char *stop = memchr(line, '\n', (size_t)(end - line));
        if (!stop) stop = end;
        int n = 0;
        for (const char *c = line; n < 16; c++) {
            cell[n++] = c;
            if (!(c = memchr(c, ',', (size_t)(stop - c)))) break;
        }
        cells += n;
        if (out && row > 0 && n > 7) {
            fwrite(line, 1, (size_t)(stop - line), out);
            fwrite(cell[5] - 1, 1, (size_t)(cell[7] - cell[5]), out);
            fputs(",0\n", out);
        }
        line = stop + 1;
    }
    return cells;
}

int main(int argc, char **argv) {
    if (argc != 5) return 2;
    FILE *out = fopen(argv[4], "wb");
    long cells = 0;
    for (int grid = 1; grid <= 3 && out; ++grid) {
        size_t size = 0;
        char *bytes = readWhole(argv[grid], &size);
        if (!bytes) return 1;
        cells += splitLines(bytes, size, grid == 3 ? out : NULL);
        free(bytes);
    }
    printf("%ld cells\n", cells);
    return out && fclose(out) == 0 ? 0 : 1;
}

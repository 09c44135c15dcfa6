/* check_sort_floor: the least work a check and sort of a camp can do, for
 * comparison. It reads the three grids whole, splits every line at commas
 * and writes each participant row back with three more cells (both tracks
 * and a Happy Number), with none of the checks or the sort in between.
 *
 *   check_sort_floor TRACK_A TRACK_B PARTICIPANTS OUTPUT
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char* readWhole(const char* path, size_t* size) {
    FILE* file = fopen(path, "rb");
    if (!file) return NULL;
    fseek(file, 0, SEEK_END);
    *size = (size_t)ftell(file);
    rewind(file);
    char* text = malloc(*size + 1);
    if (text && fread(text, 1, *size, file) != *size) *size = 0;
    fclose(file);
    return text;
}

/* Calls the row function with each line's cells; returns the lines. */
static long splitLines(char* text, size_t size, FILE* out) {
    char* cells[64];
    long lines = 0;
    for (char* line = text; line < text + size; ++lines) {
        char* end = memchr(line, '\n', (size_t)(text + size - line));
        if (!end) end = text + size;
        int count = 0;
        for (char* cell = line; count < 64;) {
            cells[count++] = cell;
            char* comma = memchr(cell, ',', (size_t)(end - cell));
            if (!comma) break;
            cell = comma + 1;
        }
        if (out && lines > 0 && count > 6) {
            fwrite(line, 1, (size_t)(end - line), out);
            const char* first = cells[5];
            int length = (int)(cells[6] - first - 1);
            fprintf(out, ",%.*s,%.*s,0\n", length, first, length, first);
        }
        line = end + 1;
    }
    return lines;
}

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    FILE* out = fopen(argv[4], "wb");
    if (!out) return 1;
    long rows = 0;
    for (int grid = 1; grid <= 3; ++grid) {
        size_t size = 0;
        char* text = readWhole(argv[grid], &size);
        if (!text) return 1;
        rows += splitLines(text, size, grid == 3 ? out : NULL);
        free(text);
    }
    printf("%ld rows\n", rows);
    return fclose(out) == 0 ? 0 : 1;
}

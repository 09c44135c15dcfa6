#include "model/track.h"
#include "output/atomic_file.h"

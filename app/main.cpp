// The toolkit's entry point: creates the application object and runs it.
#include "app/mulvotoolkitapp.h"

wxIMPLEMENT_APP(MulvotoolkitApp);

#include "azen/PostEditEnglish.h"

// Stands in until the post-editor is built: the text stays as it is.
void azen::PostEditEnglish(std::u16string&) {}

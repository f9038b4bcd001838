// The kept corpus of the pictures' fuzz target, replayed.
#include "platform/gdi/tests/fuzz/GdiFuzzInputs.h"
#include "platform/tests/fuzz/FuzzCorpus.h"

TEST(FuzzCorpusTest, Pictures)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("platform/gdi", "pictures"), &FuzzPictures);
}

TEST(FuzzCorpusTest, PictureFiles)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("platform/gdi", "picturefiles"), &FuzzPictureFiles);
}

// The kept corpora of the platform layer's fuzz targets, replayed.
#include "platform/tests/fuzz/FuzzCorpus.h"
#include "platform/tests/fuzz/PlatformFuzzInputs.h"

TEST(FuzzCorpusTest, IniFiles)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("platform", "ini"), &FuzzIni);
}

TEST(FuzzCorpusTest, Resources)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("platform", "resources"), &FuzzResources);
}

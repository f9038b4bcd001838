// The kept corpora of the platform layer's fuzz targets, replayed.
#include "platform/tests/fuzz/FuzzCorpus.h"
#include "platform/tests/fuzz/PlatformFuzzInputs.h"

TEST(FuzzCorpusTest, IniFiles)
{
    ReplayFuzzCorpus(TAM_FUZZ_CORPUS("ini"), &FuzzIni);
}

TEST(FuzzCorpusTest, Resources)
{
    ReplayFuzzCorpus(TAM_FUZZ_CORPUS("resources"), &FuzzResources);
}

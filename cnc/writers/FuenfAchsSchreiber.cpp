// The K2 5-axis writer's own recognisers and conversions.
#include "cnc/writers/MaschinenSchreiber.h"

BOOL CHundegger_K2_5Achser_Uebergabe::SchnittErkennenMaschine(CESchnittArr& gruppe)
{
    return CHundegger_K2_Uebergabe::SchnittErkennenMaschine(gruppe);
}

BOOL CHundegger_K2_5Achser_Uebergabe::FreienSchnittErkennen(CESchnittArr& gruppe)
{
    return CHundegger_K2_Uebergabe::FreienSchnittErkennen(gruppe);
}

BOOL CHundegger_K2_5Achser_Uebergabe::ZapfenUmwandeln(CBaseBearbeitung& bearbeitung)
{
    return CHundegger_K2_Uebergabe::ZapfenUmwandeln(bearbeitung);
}

BOOL CHundegger_K2_5Achser_Uebergabe::SchwalbeUmwandeln(CBaseBearbeitung& bearbeitung, int nEnde)
{
    return CHundegger_K2_Uebergabe::SchwalbeUmwandeln(bearbeitung, nEnde);
}

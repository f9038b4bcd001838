// The marking records of a member piece: where rafters, hip rafters, collar ties and walls cross
// it, and the markers and inscriptions placed on it.
#include "cnc/records/MaschinenMarker.h"
#include "cnc/transfer/MaschinenUebergabe.h"

void CMaschinenUebergabe::FuegeMarkerHinzu(std::unique_ptr<CMaschinenMarker> pMarker)
{
    if (CMaschinenSaetze* pListe = GetMaschinenListe())
        pListe->push_back(std::move(pMarker));
}

BOOL CMaschinenUebergabe::GleicheMarker(const CMaschinenMarker&, const CMaschinenMarker&)
{
    return FALSE;
}

void CMaschinenUebergabe::GratsparrenMarkierungen() {}

void CMaschinenUebergabe::SparrenAnalyse() {}

void CMaschinenUebergabe::PfettenMarkierungen() {}

void CMaschinenUebergabe::SparrenPfettenMarkierungen() {}

void CMaschinenUebergabe::MarkierungenTraegerFlaeche(const CTraegerFlaeche&, const CEbene&, const CEbene&) {}

void CMaschinenUebergabe::SparrenMarkierung(CHolz&, const CEbene&, const CEbene&,
                                            CRefObjectArray<CHolzMultiPlane>&)
{
}

void CMaschinenUebergabe::HausGrundMarkierungen() {}

// The take-off's catalogue: the entries a carpenter can choose, their titles and headings.
#include "model/quantities/MEXEintrag.h"
#include "model/quantities/Massenermittlung.h"

void CMassenermittlung::ErzeugeKatalog() {}

void CMassenermittlung::ErzeugeUeberschriften() {}

CMEXEintrag& CMassenermittlung::NeuerText(const CString&)
{
    m_Eintraege.push_back(std::make_unique<CMEXText>(*this));
    return *m_Eintraege.back();
}

CMEXEintrag& CMassenermittlung::Katalog(std::unique_ptr<CMEXEintrag> eintrag, unsigned textId, int bereich,
                                        int variante, int aufteilung)
{
    eintrag->InitText(textId, bereich, variante, aufteilung);
    m_Eintraege.push_back(std::move(eintrag));
    return *m_Eintraege.back();
}

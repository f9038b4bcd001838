// The roof-timber sheet's purlin commands in its view of the purlins beside the ridge purlins and the
// brackets: the picked purlins deleted. Their picks are rows of the command table (BlattHolz.cpp);
// the purlin input on profiles, the edit of purlins on their planes and the ascending purlins come
// with the dialog of a purlin on its plane and say until then that they are not available yet.
#include "app/views/BlattHolz.h"

#include "core/FeldPtr.h"
#include "core/ProgramExceptions.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/services/LoeschDienste.h"

#include <algorithm>

void CBlattHolz::SetAuswahlPositionen(const std::vector<CBasePosition*>& positionen)
{
    m_AuswahlPositionen.clear();
    for (CBasePosition* pPosition : positionen)
        if (pPosition && std::find(m_AuswahlPositionen.begin(), m_AuswahlPositionen.end(), pPosition) ==
                             m_AuswahlPositionen.end())
            m_AuswahlPositionen.emplace_back(pPosition);
}

int CBlattHolz::GetAuswahlPositionenAnzahl() const
{
    return static_cast<int>(std::ranges::count_if(m_AuswahlPositionen, [](const auto& p) { return p; }));
}

void CBlattHolz::LoescheGewaehltePfetten()
{
    std::vector<CBasePosition*> positionen;
    for (int i = 0; i < GetAnzahlAuswahlTH(); ++i)
        if (const auto* pHolz = dynamic_cast<const CHolz*>(GetAuswahlTH(i)))
            positionen.push_back(pHolz->GetPosition());
    SetAuswahl({}, {});
    SetAuswahlPositionen(positionen);
    LoeschePfettenPositionen();
    Aktualisieren();
}

void CBlattHolz::LoeschePfettenPositionen()
{
    // Held while they go: the deletion takes them out of the store that kept them.
    std::vector<CRefPointer<CBasePosition>> gewaehlt;
    for (const CPtr<CBasePosition>& pPosition : m_AuswahlPositionen)
        if (pPosition)
            gewaehlt.emplace_back(pPosition);
    m_AuswahlPositionen.clear();

    Feld_Ptr<CBasePosition> verknuepfte;
    std::vector<CBasePosition*> freie;
    std::vector<CBasePosition*> kanten;
    for (CBasePosition* pPosition : gewaehlt)
        if (CFlaechenPosition* pFlaeche = pPosition->AsFlaechenPosition())
        {
            if (auto* pBezug = dynamic_cast<CTeilungsPosition*>(pFlaeche->GetVerknuepfung()))
            {
                pBezug->SetzeAbstaendeZurueck();
                verknuepfte.Add(pFlaeche);
            }
            else
                freie.push_back(pFlaeche);
        }
        else if (pPosition->AsKantenPosition())
            kanten.push_back(pPosition);

    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung(); pBerechnung && verknuepfte.GetSize() > 0)
        try
        {
            pBerechnung->BerechnePfetten(&verknuepfte);
            pBerechnung->AutomatischeBearbeitungen();
        }
        catch (CLanguageTextException* e)
        {
            // The computation names what stopped it; the purlins that go still go.
            const UINT nText = e->m_nTextId;
            e->Delete();
            ShowLanguageError(nText);
        }
    for (const std::vector<CBasePosition*>* pGruppe : {&freie, &kanten})
        std::for_each(pGruppe->rbegin(), pGruppe->rend(),
                      [](CBasePosition* pPosition) { CLoeschDienste::Get().LoeschePosition(pPosition); });
}

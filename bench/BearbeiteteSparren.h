// The machining bench's roof machined: the 60 rafters on their plane pitched 45° with their bird's
// mouths, the plumb eaves cut-off of each start head 0.3 in from the foot, and a drilling machining
// of two holes square through each rafter, 1.5 and 4.5 up the rafter at the middle of its width.
#pragma once

#include "BenchSpeicher.h"
#include "SparrenDach.h"

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/Bohrung.h"
#include "model/members/HolzAusmittlung.h"

#include <vector>

namespace bearbeitete_sparren
{
constexpr int nSparren = 60;

struct SBearbeitetesDach : sparren_dach::SDach
{
    CBenchHost host;
    CScopedInstall<CStoreHost> hostInstall{&host};
    std::vector<CRefPointer<CAbschneiden>> abschnitte;

    SBearbeitetesDach() : SDach(nSparren, true)
    {
        const CEbene lot(CPunkt(0, 0.3, 0), CPunkt(0, 1, 0));
        for (const CRefPointer<CHolz>& pSparren : sparren)
            abschnitte.emplace_back(new CAbschneiden(*pSparren, lot, CHolzFlaeche::kAnfangsKopf, 0));
    }
    ~SBearbeitetesDach() { GetDataBase()->Clear(); }
};

// The roof with the drilling machining of the first nAnzahl rafters.
struct SGebohrtesDach : SBearbeitetesDach
{
    std::vector<CRefPointer<CBohrung>> bohrungen;

    explicit SGebohrtesDach(std::size_t nAnzahl)
    {
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            const CPunkt fuss(static_cast<double>(i) * sparren_dach::dAbstand, 0, 0);
            CRefPointer<CBohrung> pBohrung(new CBohrung(*sparren[i], fuss, 1, 0, false));
            SetzeGesetzt(pBohrung->m_Anzahl, 2);
            SetzeGesetzt(pBohrung->m_Anfang, 1.5);
            SetzeGesetzt(pBohrung->m_Abstand, 3.0);
            SetzeGesetzt(pBohrung->m_Seitenabstand, sparren_dach::dBreite / 2);
            SetzeGesetzt(pBohrung->m_Durchmesser, 0.016);
            bohrungen.push_back(pBohrung);
        }
    }

    // Rafter i cut from its plane and machined, with or without the eaves cut-off (which takes the
    // bird's mouth away): false when it got no body or not its two holes.
    bool Bearbeite(std::size_t i, CHolzAusmittlung& ausmittlung, bool bTraufabschnitt = true)
    {
        CHolz& holz = *sparren[i];
        return ausmittlung.Ausmitteln(holz, traeger[i]) &&
               (!bTraufabschnitt || abschnitte[i]->ModifyKoerper(&holz)) &&
               bohrungen[i]->ModifyKoerper(&holz) && holz.GetBohrungen().GetSize() == 2;
    }
};
} // namespace bearbeitete_sparren

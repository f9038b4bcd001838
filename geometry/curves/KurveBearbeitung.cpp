// Editing curves: splitting edges (also in the neighbouring curve), extending, moving and deleting
// vertices and separating a curve in two.
#include "geometry/curves/Kurve.h"

#include "geometry/Parameter.h"
#include "platform/base/Exceptions.h"

#include <new>

BOOL CKurve::TeileKante(const CPunkt& punkt, const CKante* k, int nModus, BOOL bNachbar,
                        CRefPointer<CObjKante>* pTeil1, CRefPointer<CObjKante>* pTeil2)
{
    CPunkt p(punkt);
    p.SetPosition(TRUE);
    const int i = FindKante(k, nModus);
    if (i <= 0)
        return FALSE;
    const CRefPointer<CObjKante> e(GetKante(i));
    // A full line can be split anywhere, its stored point included; the other kinds end there.
    if ((e->GetArt() != CKante::Gerade && p == *e->CKante::GetAnfangsPunkt()) ||
        (e->IsStrecke() && p == *e->CKante::GetEndPunkt()))
    {
        if (pTeil1)
            *pTeil1 = e;
        if (pTeil2)
            *pTeil2 = e;
        return TRUE;
    }
    const CPunkt s = *e->GetAnfangsPunkt();
    const CPunkt ende = *e->GetEndPunkt();
    CPunkt d;
    e->GetRichtung(d, this);
    double dAzimut = d.GetWinkelXY(), dElevation = d.GetNeigungswinkel();
    CRefPointer<CObjKante> teil1, teil2;
    switch (e->GetArt())
    {
    case CKante::Gerade:
        teil1 = CreateKante(p, &dAzimut, &dElevation, TRUE);
        teil2 = CreateKante(p, &dAzimut, &dElevation, FALSE);
        break;
    case CKante::Strecke:
        if (p != s && p != ende)
        {
            teil1 = CreateKante(s, p);
            teil2 = CreateKante(p, ende);
        }
        break;
    case CKante::HalbgeradeAb:
        if (p != s)
        {
            teil1 = CreateKante(s, p);
            teil2 = CreateKante(p, &dAzimut, &dElevation, FALSE);
        }
        break;
    case CKante::HalbgeradeBis:
        if (p != ende)
        {
            teil1 = CreateKante(p, &dAzimut, &dElevation, TRUE);
            teil2 = CreateKante(p, ende);
        }
        break;
    default:
        break;
    }
    if (teil1 == nullptr || teil2 == nullptr)
        return FALSE;
    if (i >= GetAnzahlKanten())
        m_kanten.Add(teil2);
    else
        m_kanten.InsertAt(i + 1, teil2);
    m_kanten.SetAt(i, teil1);
    for (CObjKante* pTeil : {static_cast<CObjKante*>(teil1), static_cast<CObjKante*>(teil2)})
        if (pTeil->GetRichtung().Skalarprodukt(d) < 0.0)
            pTeil->Umdrehen();
    AttachKante(teil1);
    AttachKante(teil2);
    DetachKante(e);
    if (e->IsStrecke() && !e->EnthaeltPunkt(p, 1))
        UpdateStatus();
    BOOL bErgebnis = TRUE;
    if (bNachbar)
    {
        try
        {
            bErgebnis = e->ErsetzeDurchTeile(this, teil1, teil2);
        }
        catch (const std::bad_alloc&)
        {
            UndoTeilung(i, e, teil1, teil2);
            throw;
        }
        if (!bErgebnis)
            UndoTeilung(i, e, teil1, teil2);
    }
    if (pTeil1)
        *pTeil1 = teil1->m_nRefCount >= 2 ? static_cast<CObjKante*>(teil1) : nullptr;
    if (pTeil2)
        *pTeil2 = teil2->m_nRefCount >= 2 ? static_cast<CObjKante*>(teil2) : nullptr;
    return bErgebnis;
}

void CKurve::UndoTeilung(int i, CObjKante* e, CObjKante* pTeil1, CObjKante* pTeil2)
{
    const CRefPointer<CObjKante> halter1(pTeil1), halter2(pTeil2);
    m_kanten.RemoveAt(i + 1);
    m_kanten.SetAt(i, e);
    DetachKante(pTeil1);
    DetachKante(pTeil2);
    AttachKante(e);
    m_pGeoSet->GetKantenSet().AddUnique(e);
}

BOOL CKurve::ErsetzeKante(CObjKante* pAlt, CRefPointer<CObjKante>& teil1, CRefPointer<CObjKante>& teil2)
{
    const int i = FindKante(pAlt, 1);
    if (i <= 0)
        return FALSE;
    if (pAlt->GetKurveVorwaerts() != static_cast<CRefObject*>(this))
        pAlt->Umdrehen();
    if (*teil1->CKante::GetEndPunkt() == *pAlt->CKante::GetAnfangsPunkt())
        teil1->Umdrehen();
    if (*teil2->CKante::GetAnfangsPunkt() == *pAlt->CKante::GetEndPunkt())
        teil2->Umdrehen();
    if (i < GetAnzahlKanten())
    {
        if (!AttachKante(teil2))
            return FALSE;
        m_kanten.InsertAt(i + 1, teil2);
    }
    else if (!AddKante(teil2))
        return FALSE;
    const CRefPointer<CObjKante> alt(pAlt);
    DetachKante(pAlt);
    AttachKante(teil1);
    m_kanten.SetAt(i, teil1);
    return TRUE;
}

CObjKante* CKurve::KopiereInSet(const CObjKante* k)
{
    return m_pGeoSet->InsertKante(m_pGeoSet->CreateKante(k->GetArt(), CPunktRef(k->GetAnfangsPunkt()),
                                                         CPunktRef(k->GetZweitesObjekt())));
}

void CKurve::FuegeStueckeEin(CObjKante* k, CObjKante* pVorn, CObjKante* pHinten, BOOL bVorwaerts)
{
    CKurve* g = KindCast<CKurve>(bVorwaerts ? k->GetKurveVorwaerts() : k->GetKurveRueckwaerts());
    if (g == nullptr)
        return;
    const BOOL bLose = bVorwaerts ? k->IsVorwaertsLose() : k->IsRueckwaertsLose();
    for (CObjKante* pStueck : {pVorn, pHinten})
        if (pStueck)
        {
            m_pGeoSet->GetKantenSet().Update(pStueck);
            if (bVorwaerts)
                pStueck->SetKurveVorwaerts(g, bLose);
            else
                pStueck->SetKurveRueckwaerts(g, bLose);
        }
    if (bLose)
        return;
    // g runs along k on its forward side and against it on its backward side.
    CObjKante* pDavor = bVorwaerts ? pVorn : pHinten;
    CObjKante* pDanach = bVorwaerts ? pHinten : pVorn;
    int i = g->FindKante(k, 1);
    if (i <= 0)
        return;
    if (pDavor)
        g->m_kanten.InsertAt(i++, pDavor);
    if (pDanach)
        g->m_kanten.InsertAt(i + 1, pDanach);
}

void CKurve::EntferneStuecke(CObjKante* k, CObjKante* pVorn, CObjKante* pHinten)
{
    if (pVorn)
        k->SetAnfangsPunkt(pVorn->GetAnfangsPunkt());
    if (pHinten)
        k->SetEndPunkt(pHinten->GetEndPunkt());
    for (CObjKante* pStueck : {pVorn, pHinten})
    {
        if (pStueck == nullptr)
            continue;
        const CRefPointer<CObjKante> halter(pStueck);
        for (CRefObject* pSeite : {pStueck->GetKurveVorwaerts(), pStueck->GetKurveRueckwaerts()})
            if (CKurve* g = KindCast<CKurve>(pSeite))
                g->RemoveKante(pStueck);
        pStueck->SetKurveVorwaerts(nullptr, FALSE);
        pStueck->SetKurveRueckwaerts(nullptr, FALSE);
        m_pGeoSet->RemoveKante(pStueck);
    }
    m_pGeoSet->GetKantenSet().Update(k);
}

BOOL CKurve::TeileKanteIntervall(CObjKante* k, double a, double b, CObjKante* pPartner,
                                 CRefPointer<CObjKante>* pVorn, CRefPointer<CObjKante>* pHinten)
{
    if (k == nullptr)
        return FALSE;
    if (k->GetKurveVorwaerts() != static_cast<CRefObject*>(this))
    {
        if (k->GetKurveRueckwaerts() != static_cast<CRefObject*>(this))
            return FALSE;
        k->Umdrehen();
    }
    const double eps = GeoEps();
    if (a + eps >= b)
        return FALSE;
    const CRefPointer<CObjKante> halter(k);
    CRefPointer<CObjKante> vorn, hinten;
    try
    {
        // Each cut point is found from k's start as it stands at that moment.
        auto schnittPunkt = [&](double dAbstand) -> CObjPunkt*
        {
            if (!(eps < dAbstand && dAbstand < k->GetLaenge() - eps))
                return nullptr;
            return m_pGeoSet->AddPunkt(*k->GetAnfangsPunkt() + dAbstand * k->GetRichtung());
        };
        if (CObjPunkt* p = schnittPunkt(a))
        {
            vorn = KopiereInSet(k);
            k->CKante::SetAnfangsPunkt(p);
            vorn->CKante::SetEndPunkt(p);
            b -= a;
        }
        if (CObjPunkt* p = schnittPunkt(b))
        {
            hinten = KopiereInSet(k);
            k->CKante::SetEndPunkt(p);
            hinten->CKante::SetAnfangsPunkt(p);
        }
        if (vorn || hinten)
        {
            m_pGeoSet->GetKantenSet().Update(k);
            FuegeStueckeEin(k, vorn, hinten, TRUE);
            FuegeStueckeEin(k, vorn, hinten, FALSE);
        }
    }
    catch (...)
    {
        EntferneStuecke(k, vorn, hinten);
        throw;
    }
    if (pPartner && k->GetKurveRueckwaerts() == nullptr)
        UebernimmPartner(k, pPartner);
    if (pVorn)
        *pVorn = vorn;
    if (pHinten)
        *pHinten = hinten;
    return TRUE;
}

void CKurve::UebernimmPartner(CObjKante* k, CObjKante* pPartner)
{
    if (*pPartner->CKante::GetEndPunkt() != *k->CKante::GetAnfangsPunkt())
        pPartner->Umdrehen();
    CKurve* h = KindCast<CKurve>(pPartner->GetKurveVorwaerts());
    if (h == nullptr)
        return;
    const CRefPointer<CObjKante> halter(pPartner);
    const BOOL bLose = pPartner->IsVorwaertsLose();
    const int i = bLose ? 0 : h->FindKante(pPartner, 1);
    pPartner->SetKurveVorwaerts(nullptr, FALSE);
    k->SetKurveRueckwaerts(h, bLose);
    if (i > 0)
        h->m_kanten.SetAt(i, k);
}

int CKurve::Verlaengere(const CPunkt& p, BOOL bAmEnde)
{
    const int n = GetAnzahlKanten();
    if (n == 0)
        return 0;
    int nErgebnis = 0;
    if (bAmEnde)
    {
        const CObjKante* e = GetKante(n);
        if (p != *e->GetEndPunkt() && (e->IsStrecke() || e->GetArt() == CKante::HalbgeradeBis))
            nErgebnis = AddKante(CreateKante(*e->GetEndPunkt(), p));
    }
    else
    {
        const CObjKante* e = GetKante(1);
        if (p != *e->GetAnfangsPunkt() && (e->IsStrecke() || e->GetArt() == CKante::HalbgeradeAb))
        {
            nErgebnis = AddKante(CreateKante(p, *e->GetAnfangsPunkt()));
            if (nErgebnis)
            {
                const CRefPointer<CObjKante> neu(m_kanten.GetAt(nErgebnis));
                m_kanten.RemoveAt(nErgebnis);
                m_kanten.InsertAt(1, neu);
            }
        }
    }
    if (nErgebnis)
        UpdateStatus();
    return nErgebnis;
}

void CKurve::VerschiebeKantenPunkt(CObjKante* k, const CPunkt& q, const CPunkt& ziel,
                                   CRefPointer<CObjKante>& neu)
{
    CPunkt p = ziel.IsPosition() ? ziel : q + ziel;
    p.SetPosition(TRUE);
    CPunkt d;
    k->GetRichtung(d, this);
    double dAzimut = d.GetWinkelXY(), dElevation = d.GetNeigungswinkel();
    switch (k->GetArt())
    {
    case CKante::Gerade:
        neu = CreateKante(p, &dAzimut, &dElevation);
        break;
    case CKante::Strecke:
        neu = *k->GetAnfangsPunkt() == q ? CreateKante(p, *k->GetEndPunkt())
                                         : CreateKante(*k->GetAnfangsPunkt(), p);
        break;
    case CKante::HalbgeradeAb:
        neu = CreateKante(p, &dAzimut, &dElevation, FALSE);
        break;
    case CKante::HalbgeradeBis:
        neu = CreateKante(p, &dAzimut, &dElevation, TRUE);
        break;
    default:
        neu = nullptr;
        break;
    }
}

BOOL CKurve::VerschiebePunkt(const CPunkt& q, const CPunkt& ziel, int nStart)
{
    if (ziel.IsPosition() ? ziel == q : ziel.BetragQuadrat() < GeoEps2())
        return FALSE;
    const int i = FindPunkt(q, 0, nStart);
    if (i <= 0)
        return FALSE;
    const int n = GetAnzahlKanten();
    const CObjKante* s = GetKante(i);
    const BOOL bAnfang = *s->GetAnfangsPunkt() == q;
    const BOOL bEnde = s->IsStrecke() && *s->GetEndPunkt() == q;
    // The edge ending at q and the edge starting at q; 0 when the vertex has none.
    int nVorher = 0, nNachher = 0;
    switch (s->GetArt())
    {
    case CKante::Strecke:
        if (IsOffen() && i == 1 && bAnfang)
            nNachher = i;
        else if (IsOffen() && i == n && bEnde && !bAnfang)
            nVorher = i;
        else if (bAnfang)
        {
            nVorher = i == 1 ? n : i - 1;
            nNachher = i;
        }
        else if (bEnde)
        {
            nVorher = i;
            nNachher = i == n ? 1 : i + 1;
        }
        break;
    case CKante::HalbgeradeAb:
        nNachher = i;
        if (i > 1)
            nVorher = i - 1;
        break;
    case CKante::Gerade:
        nNachher = i;
        break;
    case CKante::HalbgeradeBis:
        nVorher = i;
        if (i < n)
            nNachher = i + 1;
        break;
    default:
        break;
    }
    CRefPointer<CObjKante> neuVorher, neuNachher;
    const CRefPointer<CObjKante> altVorher(nVorher ? GetKante(nVorher) : nullptr);
    const CRefPointer<CObjKante> altNachher(nNachher ? GetKante(nNachher) : nullptr);
    if (altVorher)
        VerschiebeKantenPunkt(altVorher, q, ziel, neuVorher);
    if (altNachher)
        VerschiebeKantenPunkt(altNachher, q, ziel, neuNachher);
    if (neuVorher == nullptr && neuNachher == nullptr)
        return FALSE;
    if (neuVorher && altVorher)
        altVorher->GibAttributeWeiter(neuVorher);
    if (neuNachher && altNachher)
        altNachher->GibAttributeWeiter(neuNachher);
    const auto ersetze = [this](int nPos, CObjKante* pAlt, CObjKante* pNeu)
    {
        DetachKante(pAlt);
        SetKante(nPos, pNeu);
    };
    if (neuVorher && neuNachher)
    {
        ersetze(nVorher, altVorher, neuVorher);
        ersetze(nNachher, altNachher, neuNachher);
    }
    else
    {
        // One replacement: the other edge at the vertex, if any, has to vanish.
        const BOOL bVorher = neuVorher != nullptr;
        CObjKante* pAnderes = bVorher ? altNachher : altVorher;
        if (pAnderes && !pAnderes->IsEntfernbar())
            return FALSE;
        ersetze(bVorher ? nVorher : nNachher, bVorher ? altVorher : altNachher,
                bVorher ? neuVorher : neuNachher);
        if (pAnderes)
            RemoveKante(pAnderes);
    }
    UpdateStatus();
    return TRUE;
}

BOOL CKurve::LoeschePunkt(const CPunkt& p, int nStart)
{
    const int i = FindPunkt(p, 0, nStart);
    if (i <= 0)
        return FALSE;
    const int n = GetAnzahlKanten();
    const CRefPointer<CObjKante> s(GetKante(i));
    CRefPointer<CObjKante> ersatz;
    int nErsatzPos = 0;
    CRefPointer<CObjKante> weg1, weg2;
    CPunkt d;
    s->GetRichtung(d, this);
    double dAzimut = d.GetWinkelXY(), dElevation = d.GetNeigungswinkel();
    switch (s->GetArt())
    {
    case CKante::Strecke:
        if ((i == n && *s->GetAnfangsPunkt() != p) || (i == 1 && IsOffen()))
            weg1 = s;
        else
        {
            const CRefPointer<CObjKante> vorher(GetKante(i == 1 ? n : i - 1));
            weg1 = vorher;
            if (n > 3 || IsOffen())
            {
                ersatz = CreateKante(*vorher->GetAnfangsPunkt(), *s->GetEndPunkt());
                nErsatzPos = i;
            }
            else
                weg2 = s;
        }
        break;
    case CKante::HalbgeradeAb:
        if (i == 1)
            weg1 = s;
        else
        {
            const CRefPointer<CObjKante> vorher(GetKante(i - 1));
            weg1 = vorher;
            ersatz = CreateKante(*vorher->GetAnfangsPunkt(), &dAzimut, &dElevation, FALSE);
            nErsatzPos = i;
        }
        break;
    case CKante::HalbgeradeBis:
        weg1 = s;
        if (n > 1)
        {
            const CRefPointer<CObjKante> t(GetKante(i + 1));
            if (t->IsStrecke())
            {
                ersatz = CreateKante(*t->GetEndPunkt(), &dAzimut, &dElevation, TRUE);
                nErsatzPos = i + 1;
            }
            else if (t->GetArt() == CKante::HalbgeradeAb && t->IsParallel(*s))
            {
                ersatz = CreateKante(p, &dAzimut, &dElevation);
                nErsatzPos = i + 1;
            }
            else
                weg2 = t;
        }
        break;
    default:
        weg1 = s;
        break;
    }
    if (ersatz && nErsatzPos)
    {
        const CRefPointer<CObjKante> alt(m_kanten.GetAt(nErsatzPos));
        DetachKante(alt);
        SetKante(nErsatzPos, ersatz);
    }
    for (CObjKante* pWeg : {static_cast<CObjKante*>(weg1), static_cast<CObjKante*>(weg2)})
        if (pWeg)
            RemoveKante(pWeg);
    UpdateStatus();
    return TRUE;
}

BOOL CKurve::GibKantenAb(int nAb, CKurve** ppNeu)
{
    CRefPointer<CKurve> neu(CreateKurve(m_pGeoSet));
    if (neu == nullptr)
        return FALSE;
    CObjKanteArray abgegeben;
    for (int i = nAb; i <= GetAnzahlKanten(); ++i)
        abgegeben.Add(GetKante(i));
    neu->UebernehmeKanten(abgegeben, this, nullptr);
    m_kanten.RemoveRange(nAb, GetAnzahlKanten() - nAb + 1);
    if (ppNeu)
    {
        neu->AddRef();
        *ppNeu = neu;
    }
    return TRUE;
}

BOOL CKurve::TrenneAnKante(const CKante* k, CKurve** ppNeu)
{
    int i = FindKante(k, 1);
    for (int j = 1; i == 0 && j <= GetAnzahlKanten(); ++j)
        if (*GetKante(j) == *k)
            i = j;
    if (i == 0)
        return FALSE;
    const CRefPointer<CObjKante> e(GetKante(i));
    if (i > 1 && i < GetAnzahlKanten() && !GibKantenAb(i + 1, ppNeu))
        return FALSE;
    DetachKante(e);
    m_kanten.RemoveAt(i);
    UpdateStatus();
    return TRUE;
}

BOOL CKurve::TrenneAnPunkt(CKurve** ppNeu, const CPunkt& p, BOOL a)
{
    if (ppNeu)
        *ppNeu = nullptr;
    const int i = FindPunkt(p, 0, 1);
    if (i < 1)
        return FALSE;
    const CObjKante* e = GetKante(i);
    int nAb = 0;
    switch (e->GetArt())
    {
    case CKante::Strecke:
        if (IsOffen() || !IsBegrenzt())
            nAb = (i > 1 && *e->GetAnfangsPunkt() == p) ? i : 0;
        else if (a)
        {
            CPunkt start;
            GetAnfangsPunkt(start);
            nAb = start != p ? i : 0;
        }
        break;
    case CKante::HalbgeradeAb:
        nAb = i > 1 ? i : 0;
        break;
    case CKante::HalbgeradeBis:
        nAb = i + 1;
        break;
    default:
        break;
    }
    if (nAb < 1 || nAb > GetAnzahlKanten() || !GibKantenAb(nAb, ppNeu))
        return FALSE;
    UpdateStatus();
    return TRUE;
}

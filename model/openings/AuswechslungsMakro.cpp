/*
 * Builds, measures, compares, draws and stores the shape of an opening, which is held as two
 * halves. Both halves come from SetFormArt, from the archive or from a copied macro. Measuring and
 * drawing need the two together, since the outer half builds the outline with the inner one as its
 * argument. The stored measures do not follow the shapes by themselves: MasseAusForm has to be
 * called to bring them in line.
 */
#include "model/openings/AuswechslungsMakro.h"

#include "core/GraphObjArray.h"
#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "model/openings/FormArten.h"
#include "values/ValueArchive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CAuswechslungsMakro, CMakro, VERSIONABLE_SCHEMA | 5)

namespace
{
// The pen and line kind of the outline of an opening's shape.
constexpr WORD kStiftForm = 15;
constexpr WORD kLinienArtForm = 1;

// A further kind needs a case here and a wider range test in SetFormArt; without the case both
// halves come out empty.
CRefPointer<CForm> NeueForm(int nFormArt)
{
    switch (nFormArt)
    {
    case CAuswechslungsMakro::kRechteck:
        return CRefPointer<CForm>(new CRechteck(true));
    case CAuswechslungsMakro::kDreieck:
        return CRefPointer<CForm>(new CDreieck(true));
    case CAuswechslungsMakro::kViereck:
        return CRefPointer<CForm>(new CViereck(true));
    case CAuswechslungsMakro::kFuenfeck:
        return CRefPointer<CForm>(new CFuenfeck(true));
    default:
        return {};
    }
}

// Cloning gives a copied macro halves of its own, so that changing them leaves the source alone. A
// missing half stays missing.
CRefPointer<CForm> KopieVon(const CForm* pForm)
{
    return pForm ? pForm->Clone() : CRefPointer<CForm>();
}
} // namespace

CAuswechslungsMakro::CAuswechslungsMakro(const CAuswechslungsMakro& andere)
    : CMakro(andere), m_FormArt(andere.m_FormArt), m_Breite(andere.m_Breite), m_Laenge(andere.m_Laenge),
      m_Hoehe(andere.m_Hoehe), m_pAussenForm(KopieVon(andere.m_pAussenForm)),
      m_pInnenForm(KopieVon(andere.m_pInnenForm))
{
}

CAuswechslungsMakro::CAuswechslungsMakro(const Double& breite, const Double& laenge, const Double& hoehe,
                                         BOOL bInDataBase)
    : CMakro(bInDataBase), m_FormArt(kRechteck)
{
    // These measures stand without halves behind them, so a later MasseAusForm would replace them
    // with 0.
    SetMasse(breite, laenge, hoehe);
}

CAuswechslungsMakro::CAuswechslungsMakro(int nFormArt)
{
    SetFormArt(nFormArt);
}

void CAuswechslungsMakro::Serialize(CArchive& ar)
{
    CMakro::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 5, 1);
    if (wVersion >= 5)
        SerializeItems(ar, m_NutVersatz, m_NutBreite, m_NutTiefe, m_ErsteSeite, m_ZweiteSeite, m_Unten,
                       m_Oben);
    // Below version 4 the kind keeps the value it had before loading.
    if (wVersion >= 4)
        SerializeItems(ar, m_FormArt);
    if (wVersion >= 3)
        SerializeFormen(ar);
    SerializeItems(ar, m_Breite, m_Laenge, m_Hoehe);
}

void CAuswechslungsMakro::SerializeFormen(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The outer half goes first, and the reading below relies on that order.
        ar.WriteObject(static_cast<CForm*>(m_pAussenForm));
        ar.WriteObject(static_cast<CForm*>(m_pInnenForm));
        return;
    }
    m_pAussenForm = ReadObjectOf<CForm>(ar);
    m_pInnenForm = ReadObjectOf<CForm>(ar);
}

BOOL CAuswechslungsMakro::GetVorschauText(CString& text, DWORD& dwFarbe) const
{
    (void)dwFarbe;
    text = MassVorschau(m_Breite, m_Laenge);
    return TRUE;
}

void CAuswechslungsMakro::SetFormArt(int nFormArt)
{
    m_FormArt = Int(nFormArt);
    // The old measures belonged to the old shape. They stay 0 until SetMasse or MasseAusForm is
    // called, and this happens for a kind outside 1 to 4 as well, which gets no new shapes.
    SetMasse(Double(0.0), Double(0.0), Double(0.0));
    if (nFormArt < kRechteck || nFormArt > kFuenfeck)
        return;
    m_pAussenForm = NeueForm(nFormArt);
    m_pInnenForm = NeueForm(nFormArt);
    if (nFormArt == kRechteck)
        m_pInnenForm->SetAktiv(false);
}

void CAuswechslungsMakro::GetMasse(Double& breite, Double& laenge, Double& hoehe) const
{
    breite = m_Breite;
    laenge = m_Laenge;
    hoehe = m_Hoehe;
}

void CAuswechslungsMakro::SetMasse(const Double& breite, const Double& laenge, const Double& hoehe)
{
    m_Breite = breite;
    m_Laenge = laenge;
    m_Hoehe = hoehe;
}

// Takes the box around the end points of all edges: an outline from x -40 to 60 and y 0 to 120
// gives width 100 and length 120.
void CAuswechslungsMakro::MasseAusForm()
{
    double dBreite = 0.0, dLaenge = 0.0;
    if (m_pAussenForm && m_pInnenForm)
    {
        std::vector<CKante> umriss;
        m_pAussenForm->ErzeugeUmriss(umriss, *m_pInnenForm);
        if (!umriss.empty())
        {
            // The box starts at a real point and not at 0; otherwise an outline from x 10 to 30
            // would measure 30 instead of 20.
            const CPunkt& erster = *umriss.front().GetAnfangsPunkt();
            double x0 = erster.x, x1 = erster.x, y0 = erster.y, y1 = erster.y;
            for (const CKante& k : umriss)
                for (const CObjPunkt* p : {k.GetAnfangsPunkt(), k.GetEndPunkt()})
                {
                    x0 = std::min(x0, p->x);
                    x1 = std::max(x1, p->x);
                    y0 = std::min(y0, p->y);
                    y1 = std::max(y1, p->y);
                }
            dBreite = x1 - x0;
            dLaenge = y1 - y0;
        }
    }
    // This also overwrites the height, so a caller that needs one sets it afterwards.
    SetMasse(Double(dBreite), Double(dLaenge), Double(0.0));
}

BOOL CAuswechslungsMakro::FormGleich(const CAuswechslungsMakro& andere) const
{
    if (m_FormArt.m_Value != andere.m_FormArt.m_Value)
        return FALSE;
    // Rectangles differ only in their measures, which are left to the caller to compare, as
    // CBaseFenster::IsGleich does.
    if (IsRechteck())
        return TRUE;
    // With a half missing, the pointers themselves are compared: two nulls are equal, one null
    // against a shape is not.
    const auto gleich = [](const CForm* a, const CForm* b) { return a && b ? a->IstGleich(b) : a == b; };
    return gleich(m_pAussenForm, andere.m_pAussenForm) && gleich(m_pInnenForm, andere.m_pInnenForm);
}

BOOL CAuswechslungsMakro::ZeichneForm(CGraphObjArray& objekte) const
{
    if (!m_pAussenForm || !m_pInnenForm)
        return FALSE;
    std::vector<CKante> umriss;
    m_pAussenForm->ErzeugeUmriss(umriss, *m_pInnenForm);
    for (const CKante& k : umriss)
        objekte.AddLinie(kStiftForm, kLinienArtForm, *k.GetAnfangsPunkt(), *k.GetEndPunkt());
    return TRUE;
}

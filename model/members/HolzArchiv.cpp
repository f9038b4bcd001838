// The stored member: version 20 written, 1 to 20 read. Versions 16 and later list the newest
// fields first, each version's group falling through to the groups of the versions before it.
#include "graphics/OGLDaten.h"
#include "graphics/TexturName.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Geschoss.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"

namespace
{
// Two things turn on this version: the number arrays begin with the framework's count word from
// here on, while older files begin them with a plain 32-bit count, and files below it need their
// head bodies handed on to the machinings after loading.
constexpr WORD kFeldFassung = 16;

// The piece numbers in the framework's array form: the count word, then 32-bit values.
void SchreibeNummern(CArchive& ar, const std::vector<int>& nummern)
{
    ar.WriteCount(nummern.size());
    for (const int n : nummern)
        ar << static_cast<LONG>(n);
}

// The flag bZaehlwort picks the form of the count; the values after it are 32-bit in both forms.
// The old content of the vector is replaced, and a count of zero leaves it empty.
void LeseNummern(CArchive& ar, std::vector<int>& nummern, bool bZaehlwort)
{
    const ULONGLONG nAnzahl = bZaehlwort ? ar.ReadCount()
                                         : [&]
    {
        DWORD n = 0;
        ar >> n;
        return n;
    }();
    // The count comes from the file, so it is checked against the size of the values it announces
    // before assign allocates room for them.
    ar.CheckCountFits(nAnzahl, sizeof(LONG));
    nummern.assign(nAnzahl, 0);
    for (int& n : nummern)
    {
        LONG l = 0;
        ar >> l;
        n = l;
    }
}

template <class T> CRefPointer<T> LeseObjekt(CArchive& ar)
{
    return CRefPointer<T>(ReadObjectOf<T>(ar));
}
} // namespace

// The storing half must write exactly what the reading half expects for version 20, field by
// field. A new field needs a higher kVersion, a write directly after the version and a read group
// with its own condition ahead of the group for 20, or existing files are read out of step.
void CHolz::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << kVersion;
        ar.WriteObject(GetOGLDatenOhneAnlegen());
        // The second string is only a placeholder, which the reader takes into strReserviert and
        // drops. It must still be written, since the storey follows directly.
        ar << m_strBenutzerArt << CString();
        ar.WriteObject(static_cast<CGeschoss*>(m_pGeschoss));
        m_EigenerLayer.Serialize(ar);
        m_EigenerStift.Serialize(ar);
        m_hobel.Serialize(ar);
        m_markerKanten.Serialize(ar);
        SchreibeNummern(ar, m_zweiteNummern);
        SchreibeNummern(ar, m_positionsNummern);
        // Stored as 0 or 1 and not as the status bits themselves, so the value of kVerborgen can
        // change without touching the files.
        ar << static_cast<LONG>(GetGesamtStatus(kVerborgen) ? 1 : 0);
        ar.WriteObject(static_cast<CRefObjectArray<CHolz>*>(m_pTeilstuecke));
        m_bohrungen.Serialize(ar);
        ar.WriteObject(static_cast<CHolzMultiPlane*>(m_pKopfKoerper[0]));
        ar.WriteObject(static_cast<CHolzMultiPlane*>(m_pKopfKoerper[1]));
        m_pBearbeitungen->Serialize(ar);
        ar.WriteObject(static_cast<CTraegerMultiPlane*>(m_pTraegerKoerper));
        m_koerperListe.Serialize(ar);
        m_achsPunkt1.Serialize(ar);
        m_achsPunkt2.Serialize(ar);
        ar.WriteObject(static_cast<CHolzMultiPlane*>(m_pKoerper));
        ar.WriteObject(static_cast<CBasePosition*>(m_pPosition));
        ar << static_cast<LONG>(m_nNummer) << m_strBezeichnung;
        return;
    }

    WORD wVersion = 0;
    ar >> wVersion;
    if (wVersion < 1 || wVersion > kVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // Each condition skips a group the file does not have. A version 13 file passes over the
    // groups for 20 down to 15 and starts with m_zweiteNummern.
    if (wVersion >= 20)
        if (const CRefPointer<COGLDaten> pDaten = LeseObjekt<COGLDaten>(ar))
        {
            // A texture name that fails the folder test is emptied; the rest of the appearance
            // data is kept.
            if (!IstTexturNameImOrdner(pDaten->m_Texturpfad))
                pDaten->m_Texturpfad.Empty();
            SetOGLDaten(pDaten);
        }
    if (wVersion >= 19)
    {
        CString strReserviert;
        ar >> m_strBenutzerArt >> strReserviert;
    }
    if (wVersion >= 18)
    {
        m_pGeschoss = LeseObjekt<CGeschoss>(ar);
        m_EigenerLayer.Serialize(ar);
        m_EigenerStift.Serialize(ar);
    }
    if (wVersion >= 17)
        m_hobel.Serialize(ar);
    if (wVersion >= 15)
        m_markerKanten.Serialize(ar);
    if (wVersion >= 13)
        LeseNummern(ar, m_zweiteNummern, wVersion >= kFeldFassung);
    if (wVersion >= 9)
        LeseNummern(ar, m_positionsNummern, wVersion >= kFeldFassung);
    if (wVersion >= 8)
    {
        LONG nVerborgen = 0;
        ar >> nVerborgen;
        if (nVerborgen)
            SetStatusBit(kVerborgen);
        else
            ClearStatusBit(kVerborgen);
    }
    if (wVersion >= 7)
        m_pTeilstuecke = LeseObjekt<CRefObjectArray<CHolz>>(ar);
    // The drillings changed form but kept their place in the stream, which is why 14 is tested
    // after 7. Versions 6 to 13 hold a 16-bit count and then the objects, and versions up to 5
    // hold none.
    if (wVersion >= 14)
        m_bohrungen.Serialize(ar);
    else if (wVersion >= 6)
    {
        WORD wAnzahl = 0;
        ar >> wAnzahl;
        ar.CheckCountFits(wAnzahl, sizeof(WORD));
        for (; wAnzahl > 0; --wAnzahl)
            m_bohrungen.Add(ReadObjectOf<CBohrMultiPlane>(ar));
    }
    if (wVersion >= 5)
    {
        m_pKopfKoerper[0] = ReadObjectOf<CHolzMultiPlane>(ar);
        m_pKopfKoerper[1] = ReadObjectOf<CHolzMultiPlane>(ar);
    }
    if (wVersion >= 4)
    {
        // Version 11 uses the old form again although version 10 does not, so this cannot become a
        // single comparison: 4 to 9 and 11 read the object list, 10 and 12 onwards the list's own
        // form.
        if (wVersion <= 9 || wVersion == 11)
        {
            // The old form: the framework's object list of machinings.
            const ULONGLONG nAnzahl = ar.ReadCount();
            ar.CheckCountFits(nAnzahl, sizeof(WORD));
            for (ULONGLONG i = 0; i < nAnzahl; ++i)
                m_pBearbeitungen->AddBearbeitung(ReadObjectOf<CBaseBearbeitung>(ar));
        }
        else
            m_pBearbeitungen->Serialize(ar);
        m_pTraegerKoerper = LeseObjekt<CTraegerMultiPlane>(ar);
    }
    // Versions 3 to 8 knew a single position number, which becomes entry 1; from 9 on
    // m_positionsNummern was already read above.
    if (wVersion >= 3 && wVersion <= 8)
    {
        LONG nNummer = 0;
        ar >> nNummer;
        SetPositionsNummer(nNummer, 1);
    }
    if (wVersion >= 2)
        m_koerperListe.Serialize(ar);
    // From here to the designation the fields are in files of every version; a version 1 file has
    // nothing else after its version word.
    m_achsPunkt1.Serialize(ar);
    m_achsPunkt2.Serialize(ar);
    m_pKoerper = LeseObjekt<CHolzMultiPlane>(ar);
    m_pPosition = LeseObjekt<CBasePosition>(ar);
    LONG nNummer = 0;
    ar >> nNummer >> m_strBezeichnung;
    m_nNummer = nNummer;

    // The pieces must form a tree, because updates descend from a member into its pieces. The test
    // has to wait until the pieces are loaded.
    if (HatTeilstueckZyklus())
        AfxThrowArchiveException(CArchiveException::badSchema);
    // Old files kept the head bodies only with the member: each machining at an end takes its own.
    if (wVersion < kFeldFassung)
        for (POSITION position = m_pBearbeitungen->GetHeadPosition(); position;)
            if (CBaseBearbeitung* pBearbeitung = *m_pBearbeitungen->GetNext(position))
            {
                // The sign names the end: a negative side takes head body 0, a positive one head
                // body 1, and 0 means the machining sits at no end.
                const int nSeite = pBearbeitung->GetKopfSeite();
                if (nSeite != 0)
                    pBearbeitung->SetKopfKoerper(m_pKopfKoerper[nSeite > 0 ? 1 : 0]);
            }
}

// The key tables of the machine settings: for each settings class one table, in the order in which
// its keys are read and written (and appear in a new section). A row names the key, the member it
// stands for (through an accessor) and the default, each typed: int ("%i"), double ("%f", six
// decimals, always a decimal point), text (verbatim) or Zahl (the number "%f", read as set).
#pragma once

#include "platform/base/String.h"
#include "values/Zahl.h"

#include <memory>
#include <vector>

// The value texts of the file, whatever the user's locale.
CString IntAlsText(int n);
CString DoubleAlsText(double d);
// What atoi and atof make of a text: the leading number after blanks, else 0.
int IntAusText(const CString& text);
double DoubleAusText(const CString& text);

template <class T> class Entry_Base
{
public:
    explicit Entry_Base(const char* lpszKey) : m_lpszKey(lpszKey) {}
    virtual ~Entry_Base() = default;
    Entry_Base(const Entry_Base&) = delete;
    Entry_Base& operator=(const Entry_Base&) = delete;

    // The key as the file spells it; the file's letter case does not matter.
    const char* GetKey() const { return m_lpszKey; }
    // Stores the text read from the file as the member's value.
    virtual void TextUebernehmen(T& einstellung, const CString& text) const = 0;
    virtual CString AlsText(T& einstellung) const = 0;
    virtual CString StandardAlsText() const = 0;

private:
    const char* m_lpszKey;
};

// How a row reaches its member: copies the value into the member when bSetzen is 1, the member into
// the value when it is 0.
template <class T, class V> using Zugriff = void (*)(T& einstellung, V& wert, int bSetzen);

template <class T, class V> class TypEntry;

template <class T> class TypEntry<T, int> : public Entry_Base<T>
{
public:
    TypEntry(const char* lpszKey, Zugriff<T, int> zugriff, int nStandard)
        : Entry_Base<T>(lpszKey), m_Zugriff(zugriff), m_nStandard(nStandard)
    {
    }
    void TextUebernehmen(T& e, const CString& text) const override
    {
        int n = IntAusText(text);
        m_Zugriff(e, n, 1);
    }
    CString AlsText(T& e) const override
    {
        int n = 0;
        m_Zugriff(e, n, 0);
        return IntAlsText(n);
    }
    CString StandardAlsText() const override { return IntAlsText(m_nStandard); }

private:
    Zugriff<T, int> m_Zugriff;
    int m_nStandard;
};

template <class T> class TypEntry<T, double> : public Entry_Base<T>
{
public:
    TypEntry(const char* lpszKey, Zugriff<T, double> zugriff, double dStandard)
        : Entry_Base<T>(lpszKey), m_Zugriff(zugriff), m_dStandard(dStandard)
    {
    }
    void TextUebernehmen(T& e, const CString& text) const override
    {
        double d = DoubleAusText(text);
        m_Zugriff(e, d, 1);
    }
    CString AlsText(T& e) const override
    {
        double d = 0.0;
        m_Zugriff(e, d, 0);
        return DoubleAlsText(d);
    }
    CString StandardAlsText() const override { return DoubleAlsText(m_dStandard); }

private:
    Zugriff<T, double> m_Zugriff;
    double m_dStandard;
};

template <class T> class TypEntry<T, CString> : public Entry_Base<T>
{
public:
    TypEntry(const char* lpszKey, Zugriff<T, CString> zugriff, const char* lpszStandard)
        : Entry_Base<T>(lpszKey), m_Zugriff(zugriff), m_strStandard(lpszStandard)
    {
    }
    void TextUebernehmen(T& e, const CString& text) const override
    {
        CString wert = text;
        m_Zugriff(e, wert, 1);
    }
    CString AlsText(T& e) const override
    {
        CString wert;
        m_Zugriff(e, wert, 0);
        return wert;
    }
    CString StandardAlsText() const override { return m_strStandard; }

private:
    Zugriff<T, CString> m_Zugriff;
    CString m_strStandard;
};

template <class T> class TypEntry<T, Zahl> : public Entry_Base<T>
{
public:
    TypEntry(const char* lpszKey, Zugriff<T, Zahl> zugriff, double dStandard)
        : Entry_Base<T>(lpszKey), m_Zugriff(zugriff), m_Standard(dStandard)
    {
    }
    void TextUebernehmen(T& e, const CString& text) const override
    {
        Zahl wert(DoubleAusText(text));
        m_Zugriff(e, wert, 1);
    }
    CString AlsText(T& e) const override
    {
        Zahl wert;
        m_Zugriff(e, wert, 0);
        return DoubleAlsText(wert.m_Value);
    }
    CString StandardAlsText() const override { return DoubleAlsText(m_Standard.m_Value); }

private:
    Zugriff<T, Zahl> m_Zugriff;
    Zahl m_Standard;
};

// One row of a table; it owns its entry.
template <class T> class KeyEntry
{
public:
    explicit KeyEntry(Entry_Base<T>* pEntry) : m_pEntry(pEntry) {}
    const Entry_Base<T>& operator*() const { return *m_pEntry; }
    const Entry_Base<T>* operator->() const { return m_pEntry.get(); }

private:
    std::unique_ptr<Entry_Base<T>> m_pEntry;
};

// The table of a settings class, built at its first use and kept until the program ends.
template <class T> const std::vector<KeyEntry<T>>& SchluesselTabelle();

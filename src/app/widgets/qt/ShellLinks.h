#pragma once
// Opening documents, web addresses and mail links. Nothing goes through a
// shell: web and mail addresses and local documents are handed to the
// desktop as URLs.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace lamivex {

// "mailto:" aAddress with subject, cc and body; every value is
// percent-encoded in full, so "&", "#", "%", "?", "+", line breaks and
// non-ASCII text reach the mail program unchanged.
QUrl composeMailUrl(const QString& aAddress, const QString& aSubject, const QString& aBody,
                    const QStringList& aCcList = {});

// Opens a web or mail address, or a local document when it exists.
// Answers false for anything else (a missing file, an unknown scheme) or
// when the desktop refuses it.
bool openFileOrUrl(const QString& aFileOrUrl);
bool composeMail(const QString& aAddress, const QString& aSubject, const QString& aBody,
                 const QStringList& aCcList = {});

} // namespace lamivex

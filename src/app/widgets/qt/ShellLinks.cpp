/*
 * Builds mailto links and hands web addresses, mail links and existing local files to the desktop
 * through QDesktopServices.
 */
#include "app/widgets/qt/ShellLinks.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrlQuery>

namespace lamivex {

namespace {
// Encodes before QUrlQuery sees the value, since a raw "&" would start a new item and "+" would
// stay as it is: "a&b" becomes "a%26b".
QString encoded(const QString& aValue)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(aValue));
}
} // namespace

QUrl composeMailUrl(const QString& aAddress, const QString& aSubject, const QString& aBody,
                    const QStringList& aCcList)
{
    QUrl url;
    url.setScheme("mailto");
    url.setPath(aAddress);
    QUrlQuery query;
    query.addQueryItem("subject", encoded(aSubject));
    for (const QString& cc : aCcList)
        query.addQueryItem("cc", encoded(cc));
    query.addQueryItem("body", encoded(aBody));
    url.setQuery(query);
    return url;
}

bool openFileOrUrl(const QString& aFileOrUrl)
{
    const QUrl url(aFileOrUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https" || scheme == "mailto")
        return QDesktopServices::openUrl(url);
    const QFileInfo file(scheme == "file" ? url.toLocalFile() : aFileOrUrl);
    // Folders are refused as well as missing files.
    if (!file.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool composeMail(const QString& aAddress, const QString& aSubject, const QString& aBody,
                 const QStringList& aCcList)
{
    return QDesktopServices::openUrl(composeMailUrl(aAddress, aSubject, aBody, aCcList));
}

} // namespace lamivex

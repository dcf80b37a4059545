#pragma once

#include "kit/web/embed_file_provider.h"
#include "kit/web/local_file_provider.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CoreKit::Webloader2 {

/// The web loader's disk: downloaded copies under `<data folder>/RResource2`, shipped copies under
/// `<streaming folder>/RResource2`, each copy named after its URL's file name and versioned by the server's
/// Last-Modified time in ticks ("CZ_SongList_tsv_635810092800000000"). Made on first use. Main thread only.
class FileAPI final {
public:
    static const std::string& DataPath();
    static const std::string& StreamingPath();

    /// The copy name of a URL: its last path segment with every character outside [0-9A-Za-z _-] turned into "_";
    /// on the spreadsheet-export host, the Base64 text of the URL's last 15 characters instead.
    static std::string FileNameFromURL(std::string_view url);
    /// The "file://" address of the newest copy, downloaded or shipped (a tie goes to the shipped one, so a
    /// download without a version is never chosen); empty when there is none. Older downloads are deleted.
    static std::string GetLocalFilePathNewest(std::string_view fileName, std::string_view parent);
    /// Writes a download under its full copy name (see LocalFileProvider::Save).
    static void SaveData2Storage(std::string_view fileName, std::string_view folder,
                                 const std::vector<std::uint8_t>& data, std::string_view baseName = {});

    /// The host name that marks spreadsheet exports; empty (the default) matches no URL.
    static void SetSpreadsheetHost(std::string host);
    static const std::string& SpreadsheetHost();

    /// The file server's address ("http://host:port", no trailing "/"); empty (the default) means none.
    static void SetServer(std::string server);
    static const std::string& Server();
    /// A path on the file server ("/cadenzo/Configs/x.tsv") as a full address; anything else, and every path
    /// while no server is set, unchanged.
    static std::string ResolveUrl(std::string url);

    /// Forgets both providers; the next use reads the folders and the index again (tests, a changed data folder).
    static void Reset();

    static LocalFileProvider& Local();
    static EmbedFileProvider& Embed();
};

}  // namespace CoreKit::Webloader2

// The PDF file the viewer saves, written where a write can fail half way.
#include "printing/PdfFile.h"

#include "files/IoError.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

#include <QFont>
#include <QString>

#include <gtest/gtest.h>

namespace {

// The PDF is written by Qt's own writer, which does not expect a write to fail: the
// failure must still reach the user, and the earlier file must stay.
TEST(PdfFile, ADiskThatFillsUpHalfWayLeavesTheEarlierFileAndSaysSo)
{
    ScratchFolder folder;
    const std::string earlier = folder.file("case.pdf");
    WriteBytes(earlier, "an earlier PDF");
    const QString text =
        QStringLiteral("Processing Speed Index   :     70     2.28%\n").repeated(200);
    int code = 0;
    {
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.holds());
        try {
            SaveTextAsPdf(text, QFont(), earlier, QString());
        } catch (const IoError& error) {
            code = error.code();
        }
    }
    EXPECT_EQ(code, IoError::DiskFull);
    EXPECT_EQ(ReadBytes(earlier), "an earlier PDF");
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"case.pdf"}) << "nothing left beside it";

    SaveTextAsPdf(text, QFont(), earlier, QString());
    EXPECT_EQ(ReadBytes(earlier).rfind("%PDF-", 0), 0u) << "the same save goes through later";
}

} // namespace

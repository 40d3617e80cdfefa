/*
 * Decides whether the space between two pieces of Vietnamese text lies inside a word or after a
 * counting word, so that a line should not end there. IsVietnameseWord first cuts both pieces down
 * to the syllables that touch the space, then looks up the first alone in Counting and the pair in
 * Words. Both lists are searched from end to end, so their order does not matter. An entry is
 * found only if it is in lower case and has the same code points as the text, and a pair needs one
 * plain space between its syllables.
 */
#include "engine/text/VietnameseWords.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// Vietnamese writes a space between the syllables of a word too, and no rule tells a word from two: these are the
// words of two syllables that the game's texts use, in lower case.
constexpr std::array Words = std::to_array<std::u32string_view>({
    U"ba lê",       U"bài thi",     U"bài tập",    U"bàn tay",     U"báu vật",    U"bây giờ",     U"bãi cát",
    U"bên dưới",    U"bên phải",    U"bên trong",  U"bên trái",    U"bình hoa",   U"bóng bay",    U"bóng đèn",
    U"bông hoa",    U"băng dính",   U"băng keo",   U"bản cài",     U"bản sao",    U"bầu trời",    U"bậc thang",
    U"bập bênh",    U"bắt đầu",     U"bọ cạp",     U"bỏ qua",      U"bộ đếm",     U"bức tranh",   U"bức tường",
    U"bữa sáng",    U"chân giường", U"chìa khóa",  U"chế độ",      U"chữ số",     U"coi chừng",   U"con số",
    U"con đường",   U"cuộc đua",    U"cuộn len",   U"cà rốt",      U"cài đặt",    U"câu hỏi",     U"cây kem",
    U"cây non",     U"cô bé",       U"côn trùng",  U"công tắc",    U"công viên",  U"cùng lúc",    U"cả hai",
    U"cấp độ",      U"cậu bé",      U"cậu ta",     U"cậu ấy",      U"cắm điện",   U"cỏ dại",      U"cổng trường",
    U"cột đèn",     U"cứu hộ",      U"cửa lò",     U"cửa sổ",      U"cửa tủ",     U"dưa hấu",     U"dấu chân",
    U"dấu tích",    U"ghế sofa",    U"gian lận",   U"giao thông",  U"giấy nháp",  U"ham ngủ",     U"heo đất",
    U"hoàn thành",  U"hoạt hình",   U"hôm nay",    U"hướng dương", U"hồng ngọc",  U"hồng tâm",    U"hộp quà",
    U"khung thành", U"khó khăn",    U"không phải", U"khúc gỗ",     U"khăn lau",   U"khối mấy",    U"khớp nhau",
    U"khủng long",  U"kéo dài",     U"két sắt",    U"kính lúp",    U"kỷ lục",     U"liên tục",    U"làm mát",
    U"làm mồi",     U"lành mạnh",   U"lá sen",     U"lò nướng",    U"lần lượt",   U"lật ngược",   U"lặp lại",
    U"lịch sự",     U"lớp mấy",     U"màn hình",   U"mái nhà",     U"máy bay",    U"máy dò",      U"máy lạnh",
    U"món quà",     U"món đồ",      U"mũi tên",    U"mẩu giấy",    U"mật mã",     U"mặt nước",    U"mở khóa",
    U"nghe giảng",  U"ngón tay",    U"ngôi nhà",   U"ngôi sao",    U"ngăn kéo",   U"người tuyết", U"nhiệt kế",
    U"nhiệt độ",    U"nhảy múa",    U"nhấn giữ",   U"nhận thêm",   U"nút chai",   U"nước xốt",    U"nắp chai",
    U"nửa trên",    U"phi tiêu",    U"phát hiện",  U"phép tính",   U"phích cắm",  U"phục hồi",    U"qua lại",
    U"quay lại",    U"que diêm",    U"quà vặt",    U"quảng cáo",   U"rơi xuống",  U"sang bên",    U"sang phải",
    U"sang trái",   U"sao chép",    U"sau lưng",   U"sau đó",      U"súp lơ",     U"sẵn sàng",    U"sừng cừu",
    U"thang máy",   U"thanh kiếm",  U"thách đấu",  U"thây ma",     U"thùng rác",  U"thăng bằng",  U"thắt lưng",
    U"thể dục",     U"thể thao",    U"thủ thuật",  U"thứ tự",      U"thử thách",  U"ti vi",       U"tiến trình",
    U"tiếp theo",   U"tiền xu",     U"trái tim",   U"trên cùng",   U"trò chơi",   U"trận đấu",    U"trật tự",
    U"tên trộm",    U"tấm lót",     U"tấm ván",    U"tẩy xóa",     U"tờ giấy",    U"vui lòng",    U"váy múa",
    U"vòng quanh",  U"vòng quay",   U"vô cực",     U"vấp ngã",     U"vỏ chuối",   U"xông khói",   U"xương rồng",
    U"áo mưa",      U"ăn mừng",     U"ăn vặt",     U"điều hòa",    U"điều khiển", U"điện thoại",  U"đung đưa",
    U"đuổi theo",   U"đám mây",     U"đánh thức",  U"đáp án",      U"đã lưu",     U"đèn giao",    U"đèn đỏ",
    U"đùi gà",      U"đầu dây",     U"đồ chơi",    U"đồ ăn",       U"đồng hồ",    U"ổ khóa",
});

// Numbers, the words that count, and the words that class a noun, which go with it (hai chiếc tất, con muỗi).
constexpr std::array Counting = std::to_array<std::u32string_view>({
    U"một", U"hai", U"ba",  U"bốn",   U"năm", U"sáu", U"bảy",   U"tám",  U"chín", U"mười", U"mấy",  U"vài",
    U"mỗi", U"mọi", U"các", U"những", U"con", U"cái", U"chiếc", U"quả",  U"tấm",  U"cuộn", U"viên", U"khúc",
    U"que", U"bức", U"tờ",  U"chú",   U"đôi", U"mẩu", U"cục",   U"chậu", U"tên",  U"chùm", U"đám",  U"thanh",
});

// Maps one code to one code, so the length stays the same. ICU is used because the letters go far
// beyond ASCII: "Đồng" has to become "đồng" to match the lists.
std::u32string Lower(std::u32string_view text) {
    std::u32string lower;
    for (const char32_t code : text) lower += static_cast<char32_t>(u_tolower(static_cast<UChar32>(code)));
    return lower;
}

}  // namespace

// HoldsTogether passes whatever stands between spaces, punctuation included. IsSpace does not
// count a no-break space, so one piece may hold several syllables.
bool IsVietnameseWord(std::u32string_view before, std::u32string_view after) {
    // The last syllable of what no-break spaces join.
    if (const std::size_t joined = before.find_last_of(U'\u00a0'); joined != std::u32string_view::npos) {
        // "một", a no-break space and "chìa" leave "chìa", which can then pair with a following
        // "khóa". A piece that ends in a no-break space becomes empty and is turned down below.
        before = before.substr(joined + 1);
    }
    if (const std::size_t joined = after.find(U'\u00a0'); joined != std::u32string_view::npos) {
        // The mirror case keeps what stands before the first no-break space, as only that syllable
        // touches the gap.
        after = after.substr(0, joined);
    }
    while (!after.empty() && !u_isalpha(static_cast<UChar32>(after.back()))) after.remove_suffix(1);
    // Only `after` has been trimmed, so "khóa!" still matches, while "chìa," fails here:
    // punctuation after the first syllable means that the line may end. A digit fails too, both in
    // `before` and as the whole of `after`. The check for an empty `before` is needed because
    // all_of holds for an empty range.
    if (before.empty() || after.empty() || !std::ranges::all_of(before, [](char32_t c) { return u_isalpha(c); })) {
        return false;
    }
    const std::u32string first = Lower(before);
    // A counting word holds on to whatever follows, listed or not. In "hai chiếc tất" both "hai"
    // and "chiếc" are in the list, so neither space lets the line end.
    if (std::ranges::find(Counting, first) != Counting.end()) return true;
    // "Đồng" and "hồ." arrive here as "đồng" and "hồ", and give "đồng hồ", which is in Words.
    const std::u32string pair = first + U' ' + Lower(after);
    return std::ranges::find(Words, pair) != Words.end();
}

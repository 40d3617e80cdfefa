/*
 * Tells the player, one card at a time, about trouble with saved progress or with the game's
 * files. OnUpdate polls the store, the list of broken files and the current level, and queues a
 * notice for what is new. Tell sizes the card and starts Cycle, which grows it, waits and shrinks
 * it again. `current` is the shared state: while it is set, OnUpdate starts no other notice, and
 * Cycle clears it as its last step.
 */
#include "ui/NoticePanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/BrokenFiles.h"
#include "engine/canvas/Text.h"
#include "ui/PanelKit.h"
#include "ui/RatingPanel.h"

REGISTER_COMPONENT(NoticePanel);

namespace {

// Used for the first failed save found by OnUpdate and for a direct call of Show; both give it a
// card of one line.
constexpr Translations CannotSave{.cn = "暂时无法保存进度",
                                  .zh = "暫時無法儲存進度",
                                  .en = "Progress cannot be saved right now",
                                  .fr = "Sauvegarde impossible pour l'instant",
                                  .gm = "Speichern ist gerade nicht möglich",
                                  .in = "Progres tidak dapat disimpan saat ini",
                                  .ja = "今は進行状況を保存できません",
                                  .ko = "지금은 진행 상황을 저장할 수 없습니다",
                                  .pt = "Não é possível salvar o progresso agora",
                                  .es = "Ahora no se puede guardar el progreso",
                                  .tk = "İlerleme şu anda kaydedilemiyor",
                                  .vt = "Hiện không thể lưu tiến trình"};

// The middle case of damage: something was lost, but not everything. A translation with its own
// line break fills the card's two lines as written; one without a break is wrapped by Tell.
constexpr Translations Damaged{.cn = "已保存的进度受损，能读出的部分已保留",
                               .zh = "已儲存的進度受損，能讀出的部分已保留",
                               .en = "Saved progress was damaged;\nall that could be read is kept",
                               .fr = "La sauvegarde était endommagée ;\ntout ce qui a pu être lu est conservé",
                               .gm = "Der Spielstand war beschädigt;\nalles Lesbare bleibt erhalten",
                               .in = "Progres tersimpan rusak;\nsemua yang terbaca tetap disimpan",
                               .ja = "保存された進行状況が壊れていました。読み取れた分は残してあります",
                               .ko = "저장된 진행 상황이 손상되었습니다. 읽을 수 있는 것은 모두 남겼습니다",
                               .pt = "O progresso salvo estava danificado;\ntudo o que pôde ser lido foi mantido",
                               .es = "El progreso guardado estaba dañado;\nse conserva todo lo que se pudo leer",
                               .tk = "Kayıtlı ilerleme bozulmuştu;\nokunabilen her şey korundu",
                               .vt = "Tiến trình đã lưu bị hỏng;\nmọi phần đọc được đều được giữ lại"};

// Said when the file was whole but held less than its copy, as when it was deleted or emptied.
constexpr Translations BroughtBack{.cn = "已保存的进度丢失了，\n已从备份中找回",
                                   .zh = "已儲存的進度遺失了，\n已從備份中找回",
                                   .en = "Saved progress was missing,\nso it was restored from its copy",
                                   .fr = "La sauvegarde manquait ;\nelle a été restaurée à partir de sa copie",
                                   .gm = "Der Spielstand fehlte;\ner wurde aus der Kopie wiederhergestellt",
                                   .in = "Progres yang tersimpan hilang;\nprogres dipulihkan dari salinannya",
                                   .ja = "保存された進行状況が見つかりませんでした。\nコピーから戻しました",
                                   .ko = "저장된 진행 상황이 없어졌습니다. 사본에서 되살렸습니다",
                                   .pt = "O progresso salvo estava faltando;\nele foi recuperado da cópia",
                                   .es = "Faltaba el progreso guardado;\nse recuperó de su copia",
                                   .tk = "Kayıtlı ilerleme eksikti;\nkopyasından geri getirildi",
                                   .vt = "Tiến trình đã lưu bị mất;\nđã lấy lại từ bản sao"};

// Said when nothing of the damaged file or its copy could be read, so the game starts at the first level.
constexpr Translations Unreadable{.cn = "已保存的进度无法读取，\n游戏将重新开始",
                                  .zh = "已儲存的進度無法讀取，\n遊戲將重新開始",
                                  .en = "Saved progress could not be read;\nthe game starts afresh",
                                  .fr = "La sauvegarde n'a pas pu être lue ;\nle jeu recommence à zéro",
                                  .gm = "Der Spielstand war nicht lesbar;\ndas Spiel beginnt von vorn",
                                  .in = "Progres tersimpan tidak terbaca;\npermainan dimulai dari awal",
                                  .ja = "保存された進行状況を読み取れませんでした。\n最初から始めます",
                                  .ko = "저장된 진행 상황을 읽을 수 없었습니다. 처음부터 시작합니다",
                                  .pt = "O progresso salvo não pôde ser lido;\no jogo começa do zero",
                                  .es = "No se pudo leer el progreso;\nel juego empieza de nuevo",
                                  .tk = "Kayıtlı ilerleme okunamadı;\noyun baştan başlıyor",
                                  .vt = "Không thể đọc tiến trình đã lưu;\ntrò chơi bắt đầu lại từ đầu"};

// Said in place of the saving notice when the saves that only the file's log holds could not be read either.
constexpr Translations CannotReadNewer{.cn = "暂时无法读取较新的进度，\n也无法保存进度",
                                       .zh = "暫時無法讀取較新的進度，\n也無法儲存進度",
                                       .en = "Newer progress cannot be read or saved right now",
                                       .fr = "La progression récente ne peut être ni lue ni enregistrée pour l'instant",
                                       .gm = "Der neuere Spielstand kann gerade weder gelesen noch gespeichert werden",
                                       .in = "Progres terbaru tidak dapat dibaca atau disimpan saat ini",
                                       .ja = "今は新しい進行状況を読み取れず、\n保存もできません",
                                       .ko = "지금은 최신 진행 상황을 읽을 수도 저장할 수도 없습니다",
                                       .pt = "Não é possível ler nem salvar o progresso mais recente agora",
                                       .es = "Ahora no se puede leer ni guardar el progreso más reciente",
                                       .tk = "Son ilerleme şu anda ne okunabiliyor ne kaydedilebiliyor",
                                       .vt = "Hiện không thể đọc tiến trình mới hơn hay lưu tiến trình"};

// First line of the three-line card; the file's path and the request to reinstall follow it.
constexpr Translations BrokenFile{.cn = "游戏文件缺失或损坏：",
                                  .zh = "遊戲檔案遺失或損毀：",
                                  .en = "A file of the game is missing or damaged:",
                                  .fr = "Un fichier du jeu est absent ou endommagé :",
                                  .gm = "Eine Datei des Spiels fehlt oder ist beschädigt:",
                                  .in = "Sebuah berkas permainan hilang atau rusak:",
                                  .ja = "ゲームのファイルが見つからないか壊れています：",
                                  .ko = "게임 파일이 없거나 손상되었습니다:",
                                  .pt = "Um arquivo do jogo está faltando ou danificado:",
                                  .es = "Falta un archivo del juego o está dañado:",
                                  .tk = "Oyunun bir dosyası eksik ya da bozuk:",
                                  .vt = "Một tệp của trò chơi bị thiếu hoặc hỏng:"};

// Said where no one file is to blame.
constexpr Translations BrokenInstall{.cn = "游戏安装已损坏。",
                                     .zh = "遊戲安裝已損毀。",
                                     .en = "The game's install is damaged.",
                                     .fr = "L'installation du jeu est endommagée.",
                                     .gm = "Die Installation des Spiels ist beschädigt.",
                                     .in = "Instalasi permainan ini rusak.",
                                     .ja = "ゲームのインストールが壊れています。",
                                     .ko = "게임 설치가 손상되었습니다.",
                                     .pt = "A instalação do jogo está danificada.",
                                     .es = "La instalación del juego está dañada.",
                                     .tk = "Oyunun kurulumu bozuk.",
                                     .vt = "Bản cài đặt trò chơi bị hỏng."};

// Last line of both kinds of broken-file card, whether or not a file is named.
constexpr Translations Reinstall{.cn = "请重新安装游戏。",
                                 .zh = "請重新安裝遊戲。",
                                 .en = "Please reinstall the game.",
                                 .fr = "Réinstalle le jeu, s'il te plaît.",
                                 .gm = "Bitte installiere das Spiel neu.",
                                 .in = "Silakan pasang ulang permainan ini.",
                                 .ja = "ゲームを再インストールしてください。",
                                 .ko = "게임을 다시 설치해 주세요.",
                                 .pt = "Reinstale o jogo, por favor.",
                                 .es = "Vuelve a instalar el juego, por favor.",
                                 .tk = "Lütfen oyunu yeniden yükle.",
                                 .vt = "Vui lòng cài đặt lại trò chơi."};

// Counted from the end of the growing tween, so with 0.3 seconds at either end the card is up for
// about 4.6.
constexpr float SavingSeconds = 4;
// Long enough to read a path, or to copy it.
constexpr float BrokenSeconds = 10;
// A short notice is one line; a broken file's notice three, its path on the middle one.
constexpr float LineHeight = 40;
// Added once to the whole height, not to each side: cards of one, two and three lines are 70, 110
// and 150 high.
constexpr float CardPadding = 30;

/// The path from the data folder, which is all that tells one file from another.
std::string Shown(const std::filesystem::path& file) {
    // Comparing with the data folder is purely textual, so this also works for a file that does
    // not exist, which is a usual reason for the notice.
    const std::filesystem::path folder = Engine::Current().resources.File("");
    const std::filesystem::path inside = file.lexically_relative(folder);
    // With the folder /game/data, the file /game/data/a/b.png shows as a/b.png. A path outside the
    // folder would begin with "..", and one with no common root gives an empty result; both are
    // shown in full. The test for empty must come first, since begin() of an empty path has no
    // element to read.
    return inside.empty() || *inside.begin() == ".." ? file.string() : inside.string();
}

const std::optional<std::filesystem::path>& BrokenLevelFile() {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::optional<std::filesystem::path> none;
    return LevelManager::Instance ? LevelManager::Instance->brokenLevelFile : none;
}

}  // namespace

void NoticePanel::Bind(Fields& f) { f("card", card); }

// The upper half gathers news even while a card or the rating prompt is up, and the lower half
// shows at most one notice. News that comes at a bad moment therefore waits in the queue.
void NoticePanel::OnUpdate(float) {
    // Told once in a run: later saves that fail too change nothing that the player can do.
    if (!toldOfSaving && Stored().CannotSave()) {
        toldOfSaving = true;
        // When newer saves could not be read either, one notice says both, on a card of two lines.
        waiting.push_back(Stored().MissedNewer() ? Notice{Translate(CannotReadNewer), SavingSeconds, 2}
                                                 : Notice{Translate(CannotSave), SavingSeconds, 1});
    }
    if (!toldOfDamage && Stored().WasDamaged()) {
        toldOfDamage = true;
        // The order matters: a store from which nothing was read gets the message about starting
        // afresh, whatever the second test would say.
        const Translations& told = Stored().NothingRead()      ? Unreadable
                                   : Stored().OnlyFellBehind() ? BroughtBack
                                                               : Damaged;
        // The last value marks the notice as one about damage, which Cycle reports back to the
        // store once it has been up for its full time.
        waiting.push_back({Translate(told), SavingSeconds, 2, std::nullopt, true});
    }
    for (const std::filesystem::path& file : BrokenFiles::Since(brokenTold)) {
        // Counts the files queued so far, so that the next frame asks only for those that came
        // later.
        ++brokenTold;
        waiting.push_back(Broken(file));
    }
    // An empty level must keep saying why, also when it is played again after its card has gone.
    const auto& levelFile = BrokenLevelFile();
    // Two empty optionals compare equal, so without the first test a notice that names no file
    // would pass for the level's whenever no level file is broken.
    const auto isLevels = [&](const Notice& notice) { return levelFile && notice.file == levelFile; };
    // The loop above may just have queued the same file, so the queue is searched as well as the
    // card on show. This also keeps the notice from being added again on each frame.
    if (levelFile && !(current && isLevels(*current)) && std::ranges::none_of(waiting, isLevels)) {
        waiting.push_front(Broken(*levelFile));
    }
    // The card would hide the prompt's buttons; it waits until the prompt has gone.
    if (RatingPanel::Instance && RatingPanel::Instance->IsShown()) {
        // An interrupted notice goes back to the front and later runs again from the start, for
        // its full time. The routine has to be stopped, or it would go on to shrink the card and
        // clear `current` in the middle of the next run.
        if (current) {
            StopAllRoutines();
            card.Hide();
            waiting.push_front(*std::exchange(current, std::nullopt));
        }
        // Returns even when no card was up, so nothing new starts while the prompt is shown.
        return;
    }
    if (current || waiting.empty()) return;
    // Copied, because pop_front destroys the element that front() refers to.
    const Notice notice = waiting.front();
    waiting.pop_front();
    Tell(notice);
}

// Goes past the queue and takes the place of a card that is already up.
void NoticePanel::Show() { Tell({Translate(CannotSave), SavingSeconds, 1}); }

NoticePanel::Notice NoticePanel::Broken(const std::filesystem::path& file) {
    // An empty path stands for damage that no single file explains. It is still stored in the
    // notice, so that OnUpdate and Cycle can match it with a level file that is set but empty.
    if (file.empty()) {
        return {fmt::format("{}\n{}", Translate(BrokenInstall), Translate(Reinstall)), BrokenSeconds, 2, file};
    }
    return {fmt::format("{}\n{}\n{}", Translate(BrokenFile), Shown(file), Translate(Reinstall)), BrokenSeconds, 3,
            file};
}

// Expects `lines` to be the number of lines the card should have, which may be more than the
// breaks in the text.
void NoticePanel::Tell(const Notice& notice) {
    const SceneObject text = GetGameObject("NoticeText");
    text.SetText(notice.text);
    // Where the card has a line for each line of the text, a long one shrinks the text rather than take the next.
    const auto breaks = std::ranges::count(notice.text, '\n');
    // A broken file's text has two breaks for three lines, so wrapping is off and a long path
    // cannot push the last line out. The English notice about newer progress has no break and two
    // lines, so it wraps onto the second.
    text.Get<Text>()->style.wrap = breaks == 0 || breaks + 1 < notice.lines;
    text.SetSize({text.LocalRect().Size().x, LineHeight * static_cast<float>(notice.lines)});
    card.SetSize({card.LocalRect().Size().x, LineHeight * static_cast<float>(notice.lines) + CardPadding});
    // The previous Cycle must end before `current` changes, or it would act on the new notice and
    // clear it early.
    StopAllRoutines();
    current = notice;
    // Only the seconds are handed over, by value: the routine outlives the caller's notice, so
    // later steps read `current` instead.
    StartRoutine(Cycle(notice.seconds));
}

Routine NoticePanel::Cycle(float seconds) {
    card.Show();
    // The previous run left the scale at 0, but an interrupted one may have stopped at another
    // size, so the growth starts from a set value.
    card.SetScale(0);
    co_await card.TweenScale(1, 0.3f).SetEase(Ease::OutBack);
    co_await Wait(seconds);
    // Only now has the player been told: a game that ends before tells again at its next start.
    if (current && current->damage) Stored().ToldOfDamage();
    while (current && current->file && current->file == BrokenLevelFile()) co_await Wait();
    // The card of the current level's broken file gets here only once LevelManager names another
    // file or none; until then the loop above holds it open.
    co_await card.TweenScale(0, 0.3f).SetEase(Ease::InBack);
    card.Hide();
    // Cleared after the card is hidden, because OnUpdate takes the next notice as soon as this is
    // empty and would cut the shrinking short.
    current.reset();
}

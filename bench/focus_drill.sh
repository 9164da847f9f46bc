#!/usr/bin/env bash
# Focus drill: typing games of the real game in one start, each played to its
# end, the end box closed in turn with Return, with a click and by a screen
# reader's press, and each next game started in turn with a click, with Space
# and with Enter on its difficulty. At every game's start the dealt string is
# typed with no click into the entry; a game took its keys when the entry had
# the keyboard and the string scored. A game lasts 90 s.
# Usage: bench/focus_drill.sh [games]   (6 unless told)
source "$(dirname "$0")/drill_session.sh"
games=${1:-6}
starts=(click space Return)
endings=(Return click press)

start_playing
for ((game = 0; game < games; game++)); do
    how=${starts[game % 3]}
    if [ "$how" = click ]; then start_typing_game Easy; else start_typing_game_from_keyboard "$how"; fi
    word=$(text_once_shown "Typing Easy" "about:Word to type")
    if eventually screen_text focused "Typing Easy" role:text; then
        xdotool type --delay 40 "$word"
        if eventually shows "Typing Easy" "after:Coins:" 4; then count took; else count "typed, not scored"; fi
    else
        count "keyboard elsewhere"
    fi
    count "started with $how"
    box=$(wait_for_end_box) || fail "game $((game + 1)) did not end"
    ending=${endings[game % 3]}
    case $ending in
    Return) press_ok "$(wait_for_box Zephyrand)" ;;
    click) click_on "$box" "button:OK" ;;
    press) screen_text press "$box" "button:OK" ;;
    esac
    wait_for_screen_count 1
done
quit_game

echo "focus drill: $games games in one start (a click $(counted 'started with click'), Space" \
    "$(counted 'started with space'), Enter $(counted 'started with Return'))"
echo "  took their keys from the first $(counted took), keyboard elsewhere $(counted 'keyboard elsewhere')," \
    "typed but not scored $(counted 'typed, not scored')"
[ "$(counted took)" -eq "$games" ]

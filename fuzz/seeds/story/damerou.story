# だめ郎：パチンコで負けては酒をねだりに来る男。
# 占い師に「世界一ツイてない」と言われた運の悪さが、宝条の儀式につながっていく。

== だめ郎 0
# 初めての来店。名前はまだわからないので「男」。
@show Right だめ郎 1
男: ちくしょう…ばかやろ～。
@show Left サブ 0
@jump Left
サブ: おいおい、店の前で\nくだ巻かないでくれよ。
@jump Right
男: 聞いてくれよ兄ちゃん…\nパチンコで全部すっちまった。\n今月の家賃までよ～。
@jump Left
サブ: そりゃ自業自得ってもんだ。
@show Right だめ郎 2
@jump Right
男: わかってらぁ！わかってるけどよ～…\n飲まなきゃやってらんねぇんだよ。
@show Right だめ郎 0
@jump Right
男: なぁ兄ちゃん、酒くれよ。\n缶チューハイ20本でいいからさ～。
-- request
@show Left サブ 0
@show Right だめ郎 0
@goods liquor1 20
@waiting 缶チューハイ20本か…しょうがねぇな。取ってきてやるよ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、缶チューハイ20本だ。\n…ツケにしとくからな。
@jump Right
男: おお～っ！\n兄ちゃん、いい人だなぁ！
@jump Right
だめ郎: 俺ぁだめ郎ってんだ。\nみんなそう呼ぶもんだから、\n本名なんざ忘れちまった。
@jump Left
サブ: …闇金屋のサブだ。\n飲みすぎんなよ。

== だめ郎 1
@show Right だめ郎 1
だめ郎: くそ～、また負けちまった～。
@show Left サブ 0
@jump Left
サブ: またパチンコか。\nこの前のツケも払ってねぇくせに。
@show Right だめ郎 2
@jump Right
だめ郎: 今日は占い師の姉ちゃんに\n運勢を見てもらったのによ～。\n「こんなに運のない人、\n初めて見たわ」だってよ！
@jump Left
サブ: …占い師にまで\n見放されてんじゃねぇか。
@show Right だめ郎 0
@jump Right
だめ郎: だから飲むんだよ～。\nサブちゃん、缶ビール35本！\n \nな？な？頼むよ～。
-- request
@show Left サブ 0
@show Right だめ郎 0
@goods liquor2 35
@waiting 缶ビール35本だと？ったく、しょうがねぇ奴だな。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、缶ビール35本だ。\nツケ、ちゃんと書いとくからな。
@jump Right
だめ郎: へへっ、恩に着るぜ～。\n運はなくても、\nサブちゃんがいりゃ十分だ。

== だめ郎 2
@show Right だめ郎 0
@show Left サブ 0
@jump Left
サブ: よぉ、だめ郎。
@show Right だめ郎 3
@jump Right
だめ郎: サブちゃん！俺、自転車便で\n働くことにしたんだ！\n見栄張って仲間の分まで約束しちまって…\nロードバイク5台、頼むよ！
-- request
@show Left サブ 0
@show Right だめ郎 0
@goods bicycle3 5
@waiting ロードバイク5台か。お前が働くってんなら、協力してやるよ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、ロードバイク5台だ。\n売ってパチンコ代にすんじゃねぇぞ。
@jump Right
だめ郎: しねぇって！…たぶん。
@jump Left
サブ: たぶんってなんだ、たぶんって。\n…ま、がんばれよ。

== だめ郎 3
@show Right だめ郎 1
@show Left サブ 0
@jump Right
だめ郎: よぉサブちゃん。\n \n今日もパチンコですっちまったんだよ～。\n悪ぃけどまた酒くんねえかな？
-- request
@show Left サブ 0
@show Right だめ郎 0
@goods liquor3 18
@waiting 一升瓶の日本酒を18本か。まーた飲んだくれる気かよ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、一升瓶の日本酒18本だ。\n…自転車便はどうしたんだよ。
@show Right だめ郎 1
@jump Right
だめ郎: クビよ、クビ。\n初日に5台まとめて\n盗まれちまってよ。
@jump Left
サブ: 5台ともか！？\n俺が取り立ててきたやつを…。\n \nお前の運、どうなってんだ…。
@jump Right
だめ郎: そのあと雨に降られて、\nドブに落ちて、\nカラスにパンまで取られたぜ。
@jump Left
サブ: …もはや才能だな。
@show Right だめ郎 0
@jump Right
だめ郎: へへっ。でな、あの占い師の\n姉ちゃんにまた会ったんだけどよ。\n妙なこと言われたんだ。
@jump Right
だめ郎: 「いつか、あなたのその\n運の悪さが、世界を救うわ」\nだとさ。
@jump Left
サブ: 世界を救う…？\n(占い師…まさか、宝条さんか？)
@jump Right
だめ郎: 笑っちまうよな。\n俺にゃ世界なんざ救えねぇよ。\n \n…ま、酒が飲めりゃ十分さ。
@jump Left
サブ: …飲みすぎんなよ、だめ郎。
